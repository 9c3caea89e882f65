// One run of the launcher stand-in: the platform stand-ins, the component on them, and the
// report of what the component showed (message boxes, shell opens, commands sent to the CAD
// program, what the CAD window showed, prompts left unanswered), printed in the order each
// happened.
#pragma once

#include <deque>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host.h"
#include "host/component.h"
#include "host/zolvex_dll.h"
#include "platform/forms/runtime.h"
#include "platform/inet/curl_transfer.h"
#include "platform/runtime/number.h"
#include "platform/simcad/svg_view.h"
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
  // ZbxStop, once; says so when the settings could not be saved.
  void Stop();
  bool Stopped() const { return stopped_; }
  // The settings the stop could not save ("settings: not saved: ..."), none when all were.
  const std::vector<std::string>& StopErrors() const { return stopErrors_; }
  // After the stop: the workbooks left open, the drawing and the picture (--view) saved into
  // the output folder, each with its line, saved or not; a failed save does not keep the
  // others from being tried. Gives the errors of those that were not saved ("option --out:
  // ..."), none when all were.
  std::vector<std::string> SaveResults();
  // After a fault: the workbooks left open are closed unsaved, so that nothing is written
  // without its line.
  void DiscardWorkbooks();

  // Prints what happened since the last report.
  void Report();
  // The windows that came up since the last call: said as "window: ..." lines when `say`,
  // else only noted (a window that a command opened is that command's doing).
  void ReportWindows(bool say);
  // The choice of the next open-file dialog: a path, or a cancel (nullopt).
  void QueueOpenFile(std::optional<std::string> choice);

  // The picture's options (--view-size), for --view and save-view.
  simcad::SvgViewOptions ViewOptions() const;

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
  // "dialog: ..." for each open-file dialog since the last report whose answer it could not
  // take as given: none queued, too long, or a file its filter does not show.
  void ReportDialogs();
  // After ZbxGetPutPapkaINI: says when the settings folder or file is unusable.
  void CheckSettingsFolder();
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
  // --fresh: the settings folder made for the run, removed at the end.
  std::filesystem::path freshAppData_;
  // The settings folder could not be used at start: said again at the stop.
  bool settingsUnusable_ = false;
  // What the stop could not save, for the run's errors.
  std::vector<std::string> stopErrors_;

  size_t boxesReported_ = 0;
  size_t shellsReported_ = 0;
  size_t dialogsReported_ = 0;
  // The open-file choices queued and not yet taken by a dialog, in order (nullopt: cancel).
  std::deque<std::optional<std::string>> openFileChoices_;
  // The windows shown at the last ReportWindows.
  std::set<const forms::Form*> windowsShown_;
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
