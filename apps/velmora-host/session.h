// One run of the launcher stand-in: the platform stand-ins, the component on them, and the
// report of what the component showed (message boxes, shell opens, commands sent to the CAD
// program), printed in the order each kind happened.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>

#include "host.h"
#include "host/component.h"
#include "host/zolvex_dll.h"
#include "platform/forms/runtime.h"
#include "platform/inet/curl_transfer.h"
#include "platform/runtime/number.h"
#include "platform/simcad/world.h"
#include "platform/simexcel/excel.h"
#include "platform/win/services.h"

namespace velmora::host {

class Session {
 public:
  // Sets the world up as the options say (the drawing loaded, APPDATA, the locale); throws
  // UsageError when the drawing cannot be read.
  Session(const Options& options, std::ostream& out);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The launcher's start: the settings path, ZbxStart, then the main window's handle, show
  // and size.
  void Start();
  // ZbxStop, once.
  void Stop();
  bool Stopped() const { return stopped_; }
  // After the stop: the workbooks left open and the drawing saved into the output folder.
  void SaveResults();

  // Prints what happened since the last report.
  void Report();

  // The active drawing of the running CAD program, or null.
  simcad::Drawing* ActiveDrawing() const;
  std::ostream& Out() { return out_; }

  win::Services& Win() { return win_; }
  forms::Runtime& Forms() { return forms_; }
  simcad::World& Cad() { return cad_; }
  Component& TheComponent() { return component_; }

 private:
  const Options& options_;
  std::ostream& out_;
  std::optional<runtime::ScopedDecimalSeparator> locale_;
  win::Services win_;
  forms::Runtime forms_;
  simcad::World cad_;
  simexcel::Excel excel_;
  inet::CurlTransfer inet_;
  Component component_;
  ZolvexDll dll_;
  bool stopped_ = false;

  size_t boxesReported_ = 0;
  size_t shellsReported_ = 0;
  std::map<const simcad::Drawing*, size_t> commandsReported_;
};

}  // namespace velmora::host
