// One run of the launcher stand-in: the platform stand-ins, the component on them, and the
// report of what the component showed (message boxes, shell opens, commands sent to the CAD
// program, what the CAD window showed, prompts left unanswered), printed in the order each
// happened.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

class Session : private simcad::DisplayObserver {
 public:
  // Sets the world up as the options say (the drawing loaded, APPDATA, the locale); throws
  // UsageError when the drawing cannot be read.
  Session(const Options& options, std::ostream& out, std::ostream& err);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The launcher's start: the settings path, ZbxStart, then the main window's handle, show
  // and size.
  void Start();
  // ZbxStop, once.
  void Stop();
  bool Stopped() const { return stopped_; }
  // After the stop: the workbooks left open, the drawing and the picture (--view) saved into
  // the output folder.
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
  // simcad::DisplayObserver
  void ViewEventRecorded(const simcad::Drawing& drawing, const simcad::ViewEvent& event) override;
  void ObjectsDisplayed(const simcad::Drawing& drawing, const std::string& what,
                        const std::vector<cad::ObjectId>& ids) override;
  void SpaceSet(const simcad::Drawing& drawing) override;
  void ViewSet(const simcad::Drawing& drawing) override;

  // An effect line "cad: WHAT WORDS...". Consecutive effects of a kind that merges (highlight,
  // unhighlight) share one line.
  // afterCommand: said after the next command line (the display commands' effects).
  void Effect(const std::string& what, const std::vector<std::string>& words, bool merges,
              bool afterCommand = false);
  void FlushEffect();
  void ReportSpaces();
  // The progress window's count, once per tenth of a loop, on the error stream.
  void WatchProgress();

  const Options& options_;
  std::ostream& out_;
  std::ostream& err_;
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
  // The effect line being gathered: its kind and words.
  std::string pendingWhat_;
  std::vector<std::string> pendingWords_;
  bool pendingAfterCommand_ = false;
  // Where the user worked in each drawing when it was last said.
  std::map<const simcad::Drawing*, std::string> spaceSaid_;
  // The progress window's loop being watched: its caption and total, and the last tenth said.
  std::string progressCaption_;
  int32_t progressTotal_ = -1;
  int64_t progressTenth_ = -1;
};

}  // namespace velmora::host
