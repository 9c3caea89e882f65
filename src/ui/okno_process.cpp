// OknoProcess: load, the two public steps of a long loop, and Cancel.
#include "ui/okno_process.h"

#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"
#include "platform/win/window_manager.h"
#include "ui/window_texts.h"

namespace velmora {

namespace {
// A fixed single border with a title bar and no control box, twips.
constexpr double kFrameWidth = 90;
constexpr double kFrameHeight = 405;
}  // namespace

OknoProcess::OknoProcess(Component& c) : forms::Form(*c.platform.forms, "OknoProcess"), c_(c) {
  SetFrameSize(kFrameWidth, kFrameHeight);
  SetClientSize(kClientWidth, kClientHeight);
  // In twips, 60 + 8445 leaves a margin of 60 in the client width of 8565. The total's label ends
  // at the same edge (5970 + 2535 = 8505), and Cancel is centred with 3375 on both sides.
  ProgressBar.Move(60, 60, 8445, 345);
  TXT_KolVoObrabotano.Move(60, 465, 2535, 285);
  TXT_KolVoObrabotano.SetCaption("0");
  TXT_KolVoObrabotano.SetAlignment(0);
  Command_Cancel.Move(3375, 450, 1815, 345);
  TXT_KolVoVsego.Move(5970, 465, 2535, 285);
  TXT_KolVoVsego.SetCaption("0");
  TXT_KolVoVsego.SetAlignment(1);
  SetBuiltInTexts(*this, kOknoProcessTexts);
  Command_Cancel.onClick = [this] { Command_Cancel_Click(); };
}

void OknoProcess::Form_Load() {
  runtime::Guard([&] { SetCaption(c_.vars.NameProgram); });
  runtime::Guard([&] { ProgressBar.SetMin(0); });
  runtime::Guard([&] { ProgressBar.SetMax(1); });
  runtime::Guard([&] { ProgressBar.SetValue(0); });
  // Topmost, neither moved nor sized.
  runtime::Guard([&] {
    // The four zeros are ignored because of the two flags.
    FormsRuntime().Windows().SetWindowPos(hWnd(), win::HWND_TOPMOST, 0, 0, 0, 0,
                                          win::SWP_NOSIZE | win::SWP_NOMOVE);
  });
}

void OknoProcess::SubStartProcess(std::string TextDeistvie, int32_t KolVoVsego,
                                  int32_t KolVoObrabotano) {
  runtime::Guard([&] { SetCaption(std::move(TextDeistvie)); });
  runtime::Guard([&] { TXT_KolVoVsego.SetCaption(std::to_string(KolVoVsego)); });
  runtime::Guard([&] { TXT_KolVoObrabotano.SetCaption(std::to_string(KolVoObrabotano)); });
  runtime::Guard([&] {
    // Later calls of a run find the window open and only update it; modeless lets the calling loop
    // go on.
    if (!Visible()) Show(forms::ShowMode::Modeless, nullptr);
  });
  // Maximum before value: after the reset to 0..1, a count of 5 of 20 would lie outside the old
  // range.
  runtime::Guard([&] { ProgressBar.SetMax(KolVoVsego); });
  runtime::Guard([&] { ProgressBar.SetValue(KolVoObrabotano); });
  runtime::Guard([&] { TXT_KolVoVsego.Refresh(); });
  runtime::Guard([&] { TXT_KolVoObrabotano.Refresh(); });
  FormsRuntime().DoEvents();
}

// The caption, both counts and CancelProcess keep their last values here.
void OknoProcess::SubEndProcess() {
  runtime::Guard([&] { Hide(); });
  runtime::Guard([&] { ProgressBar.SetMin(0); });
  runtime::Guard([&] { ProgressBar.SetMax(1); });
  runtime::Guard([&] { ProgressBar.SetValue(0); });
}

void OknoProcess::Command_Cancel_Click() {
  // This only sets a flag, so the running loop has to read it and stop itself. It is set before
  // the event rounds so that code they run already sees it.
  c_.vars.CancelProcess = true;
  for (int i = 0; i < 4; ++i) FormsRuntime().DoEvents();
}

}  // namespace velmora
