// The multileader placement through a viewport: style check, lists, text layer, the viewport's
// corners and window, the selection, then one multileader per object in paper space, landing
// on a column at the viewport's upper right corner (or at a picked point), each one step lower.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "leaders/leader_cad.h"
#include "leaders/leader_lists.h"
#include "leaders/leader_run.h"
#include "leaders/okno_leader.h"
#include "platform/runtime/text.h"
#include "platform/win/services.h"
#include "settings/number_helpers.h"

namespace velmora {

namespace {

using leader_detail::Deref;
using leader_detail::Doc;

constexpr const char* kStyleDictionary = "ACAD_MLEADERSTYLE";
constexpr const char* kTemplateLayer = "D_Text";
// Yes and No, question icon, system-modal.
constexpr int32_t kStyleQuestionButtons = 4132;
constexpr int32_t kPlainBox = 0;
// Critical icon, system-modal.
constexpr int32_t kErrorBox = 4112;
// The inserted text: its offset from the arrow point, its width, and the gap of its line.
constexpr double kTextOffset = 10;
constexpr double kTextWidth = 30;
constexpr double kLineGap = 1;

bool Ticked(const forms::CheckBox& box) { return box.Value() == 1; }

// Whether the drawing has the multileader style of that name.
bool HasMLeaderStyle(Component& c, const std::string& name) {
  bool exists = false;
  runtime::Guard([&] {
    const cad::DictionaryPtr styles = Doc(c).Dictionaries().Item(kStyleDictionary);
    const int32_t count = Deref(styles).Count();
    for (int32_t i = 0; i < count && !exists; ++i) {
      runtime::Guard([&] {
        const std::shared_ptr<cad::DbObject> item = styles->Item(i);
        if (!runtime::EqualsNoCase(Deref(item).ObjectName(), "AcDbMLeaderStyle")) return;
        exists = runtime::EqualsNoCase(cad::As<cad::MLeaderStyle>(item)->Name(), name);
      });
    }
  });
  return exists;
}

// The layer of the inserted texts and list-matched leaders: made or found, thawed, unlocked,
// and given the properties of the template layer "D_Text" when there is one.
void PrepareTextLayer(Component& c, const std::string& name) {
  cad::LayerPtr templateLayer;
  std::vector<cad::LayerPtr> layers;
  runtime::Guard([&] { layers = Doc(c).Layers().Items(); });
  for (const cad::LayerPtr& layer : layers) {
    bool found = false;
    runtime::Guard([&] { found = runtime::EqualsNoCase(Deref(layer).Name(), kTemplateLayer); });
    if (found) {
      templateLayer = layer;
      break;
    }
  }
  cad::LayerPtr textLayer;
  runtime::Guard([&] { textLayer = Doc(c).Layers().Add(name); });
  runtime::Guard([&] { Deref(textLayer).SetFreeze(false); });
  runtime::Guard([&] { Deref(textLayer).SetLock(false); });
  if (runtime::EqualsNoCase(name, kTemplateLayer) || !templateLayer) return;
  cad::Layer& from = *templateLayer;
  runtime::Guard([&] { Deref(textLayer).SetFreeze(from.Freeze()); });
  runtime::Guard([&] { Deref(textLayer).SetLayerOn(from.LayerOn()); });
  runtime::Guard([&] { Deref(textLayer).SetLock(from.Lock()); });
  runtime::Guard([&] { Deref(textLayer).SetColor(from.Color()); });
  runtime::Guard([&] { Deref(textLayer).SetLinetype(from.Linetype()); });
  runtime::Guard([&] { Deref(textLayer).SetLineweight(from.Lineweight()); });
  runtime::Guard([&] { Deref(textLayer).SetPlottable(from.Plottable()); });
}

// A point prompt; nullopt when it was cancelled or failed.
std::optional<cad::Point3> AskPoint(Component& c, const std::string& prompt) {
  std::optional<cad::Point3> point;
  runtime::Guard([&] { point = Doc(c).Utility().GetPoint(std::nullopt, prompt); });
  return point;
}

// The name list's text beside the arrow point: an MText and a line to it, on the text layer.
void InsertListText(Component& c, const cad::Point3& arrow, const std::string& text,
                    const std::string& layer) {
  cad::BlockPtr paper;
  runtime::Guard([&] { paper = Doc(c).PaperSpace(); });
  cad::MTextPtr mtext;
  runtime::Guard([&] {
    mtext = Deref(paper).AddMText({arrow[0] + kTextOffset, arrow[1] + kTextOffset, 0},
                                  kTextWidth, text);
  });
  runtime::Guard([&] { Deref(mtext).SetLayer(layer); });
  double height = 0;
  runtime::Guard([&] { height = Deref(mtext).Height(); });
  cad::LinePtr line;
  runtime::Guard([&] {
    line = Deref(paper).AddLine(
        {arrow[0], arrow[1], 0},
        {arrow[0] + kTextOffset - kLineGap, arrow[1] + kTextOffset - height / 2, 0});
  });
  runtime::Guard([&] { Deref(line).SetLayer(layer); });
}

// Stops a run before it touches the drawing: the message, and no repeat through the viewport,
// which would only stop again.
void StopRun(Component& c, const std::string& text) {
  runtime::Guard([&] { c.platform.win->MessageBox(text, kErrorBox, c.vars.NameProgram); });
  c.Window<OknoLeader>().state.RepeatSelection = false;
}

// Puts the viewport's display lock back as it was before the run, also when the run ends early.
// A lock that could not be read is left unlocked.
class DisplayLockRestore {
 public:
  explicit DisplayLockRestore(cad::PViewportPtr viewport) : viewport_(std::move(viewport)) {
    runtime::Guard([&] { wasLocked_ = Deref(viewport_).DisplayLocked(); });
  }
  DisplayLockRestore(const DisplayLockRestore&) = delete;
  DisplayLockRestore& operator=(const DisplayLockRestore&) = delete;
  ~DisplayLockRestore() { Restore(); }
  void Restore() {
    if (done_) return;
    done_ = true;
    runtime::Guard([&] { Deref(viewport_).SetDisplayLocked(wasLocked_); });
  }

 private:
  cad::PViewportPtr viewport_;
  bool wasLocked_ = false;
  bool done_ = false;
};

}  // namespace

const LeaderNameBlockRecord* FindInNameList(const LeaderState& state, const std::string& name) {
  for (const LeaderNameBlockRecord& entry : state.LeaderNameBlockList) {
    if (entry.Key.empty()) continue;
    if (leader_detail::LikeNoCase(name, "*" + entry.Key + "*")) return &entry;
  }
  return nullptr;
}

void SetUcsToView(Component& c) {
  runtime::Guard([&] { Doc(c).SendCommand("_UCS\r_view\r"); });
}

void CreateLeadersInViewport(Component& c, const cad::PViewportPtr& Viewport, bool ProcessAll) {
  OknoLeader& w = c.Window<OknoLeader>();
  LeaderState& s = w.state;

  // 1. The texts of the run. A step that is no number (an empty box included) would stack
  // every landing on one point, and a scale that is 0 or cannot be read would make the window
  // seen through the viewport empty: either stops the run before anything changes.
  const std::string selectBlockName = w.Text_SelectBlockName.Text();
  const std::string stepText = w.Text_StepLeader.Text();
  double step = 0;
  if (stepText.empty() || !runtime::Guard([&] { step = StrToDouble(c, stepText); }) ||
      !std::isfinite(step)) {
    StopRun(c, c.vars.MsgText0033 + " - " + w.TXT_StepLeader.Caption() + ": " + stepText);
    return;
  }
  s.ViewportScale = 0;
  runtime::Guard([&] { s.ViewportScale = Deref(Viewport).CustomScale(); });
  if (!(s.ViewportScale > 0) || !std::isfinite(s.ViewportScale)) {
    StopRun(c, c.vars.MsgText0034);
    return;
  }
  LeaderRunTexts run;
  run.StringParam1 = w.Text_StringParam1.Text();
  run.StringParam2 = w.Text_StringParam2.Text();
  run.TagName1 = w.Text_ObrabotkaTagAttribut1.Text();
  run.TagName2 = w.Text_ObrabotkaTagAttribut2.Text();
  run.LayerIsertText = w.Text_NameLayerIsertText.Text();
  const std::string styleName = w.Text_NameStyleLeaderListNameBlock.Text();

  // 2. The separate style of the list-matched leaders.
  if (Ticked(w.Check_LeaderListNameBlock) && !HasMLeaderStyle(c, styleName)) {
    ActivateProgramWindow(c);
    int32_t answer = win::kIdNo;
    runtime::Guard([&] {
      answer = c.platform.win->MessageBox(
          c.vars.MsgText0031 + " - " + styleName + "\r\n" + c.vars.MsgText0032,
          kStyleQuestionButtons, c.vars.NameProgram);
    });
    // No also ends a repeat through this viewport, which would only ask the same again.
    if (answer != win::kIdYes) {
      s.RepeatSelection = false;
      return;
    }
  }

  // 3. The lists; a missing file was reported and matches nothing.
  if (Ticked(w.Check_ListAtributTag1) || Ticked(w.Check_ListAtributTag2)) {
    LoadListLeaderAtribut(c);
  }
  if (Ticked(w.Check_ListNameBlockTag1) || Ticked(w.Check_ListNameBlockTag2) ||
      Ticked(w.Check_IsertTextListNameBlock) || Ticked(w.Check_LeaderListNameBlock)) {
    LoadListLeaderNameBlock(c);
  }

  // 4.
  if (Ticked(w.Check_Zoom)) runtime::Guard([&] { Deref(Doc(c).Application()).ZoomExtents(); });

  // 5.
  if (Ticked(w.Check_IsertTextListNameBlock) || Ticked(w.Check_LeaderListNameBlock)) {
    PrepareTextLayer(c, run.LayerIsertText);
  }

  // 6. Into the viewport: its size, scale and corners, its view locked while the objects are
  // selected through it.
  const auto onDoc = [&](auto&& statement) {
    runtime::Guard([&] { statement(Deref(c.vars.CadDoc)); });
  };
  const auto onViewport = [&](auto&& statement) {
    runtime::Guard([&] { statement(Deref(Viewport)); });
  };
  double width = 0;
  double height = 0;
  onDoc([](cad::Document& d) { d.SetMSpace(false); });
  onDoc([&](cad::Document& d) { d.SetActivePViewport(Viewport); });
  onViewport([&](cad::PViewport& v) { width = v.Width(); });
  onViewport([&](cad::PViewport& v) { height = v.Height(); });
  onViewport([&](cad::PViewport& v) {
    const cad::Extents box = v.GetBoundingBox();
    s.ViewportCornerPaper1 = box.min;
    s.ViewportCornerPaper2 = box.max;
  });
  DisplayLockRestore lock(Viewport);
  onViewport([](cad::PViewport& v) { v.SetDisplayLocked(true); });
  onViewport([](cad::PViewport& v) { v.Display(true); });
  onDoc([](cad::Document& d) { d.SetMSpace(true); });
  onDoc([&](cad::Document& d) { d.SetActivePViewport(Viewport); });
  SetUcsToView(c);
  onDoc([&](cad::Document& d) {
    s.ViewportCornerModel1 = d.Utility().TranslateCoordinates(
        s.ViewportCornerPaper1, cad::kCoordPaperDisplay, cad::kCoordDisplay, false);
  });
  onDoc([&](cad::Document& d) {
    s.ViewportCornerModel2 = d.Utility().TranslateCoordinates(
        s.ViewportCornerPaper2, cad::kCoordPaperDisplay, cad::kCoordDisplay, false);
  });
  cad::Point3 viewCentre{};
  onDoc([&](cad::Document& d) {
    const std::vector<double> centre = d.GetVariable("VIEWCTR").AsDoubles();
    if (centre.size() >= 3) viewCentre = {centre[0], centre[1], centre[2]};
  });

  // 7. The window seen through the viewport (the scale was checked above).
  const double halfWidth = (width / 2) / s.ViewportScale;
  const double halfHeight = (height / 2) / s.ViewportScale;
  cad::Point3 corner1{viewCentre[0] - halfWidth, viewCentre[1] - halfHeight,
                      s.ViewportCornerModel1[2]};
  cad::Point3 corner2{viewCentre[0] + halfWidth, viewCentre[1] + halfHeight,
                      s.ViewportCornerModel2[2]};
  // VIEWCTR and so the window are in the UCS that follows the view; the selection takes world
  // points, so a turned or tilted view needs them translated.
  for (cad::Point3* corner : {&corner1, &corner2}) {
    onDoc([&](cad::Document& d) {
      *corner =
          d.Utility().TranslateCoordinates(*corner, cad::kCoordUcs, cad::kCoordWorld, false);
    });
  }

  // 8.
  s.LeaderBlocks.assign(1, LeaderBlockRecord{});
  const bool found = w.Option_SolidOrBlock(0).Value()
                         ? GetSolidsInViewport(c, corner1, corner2, ProcessAll)
                         : GetBlocksInViewport(c, corner1, corner2, ProcessAll);

  // 9. Back to paper space, the viewport's lock as the user had it.
  onDoc([](cad::Document& d) { d.SetMSpace(false); });
  lock.Restore();

  // 10.
  if (!found) {
    runtime::Guard(
        [&] { c.platform.win->MessageBox("Not Blocks !", kPlainBox, std::string(kComponentTitle)); });
    s.RepeatSelection = false;
    return;
  }

  // 11.
  double offset = 0;
  const auto lastIndex = static_cast<int32_t>(s.LeaderBlocks.size()) - 1;
  runtime::Guard([&] { w.JQWprogressBarMini.SetMax(lastIndex); });

  // 12, 13. The prompts.
  std::optional<cad::Point3> arrowPick;
  if (s.LeaderBlocks.size() == 1 && Ticked(w.Check_InsertPointStrelka)) {
    arrowPick = AskPoint(c, "\r\nArrow Insert point: ");
  }
  std::optional<cad::Point3> landingPick;
  if (Ticked(w.Check_InsertPoint)) landingPick = AskPoint(c, "\r\nLeader Insert point: ");
  int32_t number = 1;

  // 14. One multileader per object.
  cad::BlockPtr paper;
  runtime::Guard([&] { paper = Doc(c).PaperSpace(); });
  for (int32_t i = 0; i <= lastIndex; ++i) {
    const LeaderBlockRecord& record = s.LeaderBlocks[static_cast<size_t>(i)];
    run.insertText.reset();
    // 14.1
    if (w.Option_BlockName(1).Value()) {
      if (!leader_detail::LikeNoCase(record.Name, selectBlockName + "*")) continue;
    } else if (w.Option_BlockName(2).Value()) {
      if (!runtime::EqualsNoCase(record.Name, selectBlockName)) continue;
    }
    // 14.2 to 14.4
    cad::Point3 arrow{record.PaperX, record.PaperY, record.PaperZ};
    cad::Point3 landing{s.ViewportCornerPaper2[0], s.ViewportCornerPaper2[1] - offset, 0};
    if (Ticked(w.Check_InsertPointStrelka) && arrowPick) {
      arrow = {(*arrowPick)[0], (*arrowPick)[1], 0};
    }
    if (Ticked(w.Check_InsertPoint) && landingPick) {
      landing = {(*landingPick)[0], (*landingPick)[1] - offset, 0};
    }
    // 14.5
    if (Ticked(w.Check_IsertTextListNameBlock)) {
      if (const LeaderNameBlockRecord* match = FindInNameList(s, record.Name)) {
        run.text = match->Value;
        run.insertText = match->Value;
        InsertListText(c, arrow, match->Value, run.LayerIsertText);
      }
      if (Ticked(w.Check_TolkoIsertTextListNameBlock)) continue;
    }
    // 14.6, 14.7
    std::vector<double> points{arrow[0], arrow[1], 0, landing[0], landing[1], 0};
    if (Ticked(w.Check_LeaderListNameBlock)) {
      run.listFlag = false;
      run.listText.clear();
      if (const LeaderNameBlockRecord* match = FindInNameList(s, record.Name)) {
        run.listFlag = true;
        run.listText = match->Value;
        points[3] = arrow[0] + kTextOffset;
        points[4] = arrow[1] + kTextOffset;
      }
      if (!run.listFlag && Ticked(w.Check_TolkoIsertTextListNameBlock)) continue;
    }
    // 14.8 to 14.11
    cad::MLeaderPtr leader;
    int32_t leaderLineIndex = 0;
    runtime::Guard([&] { leader = Deref(paper).AddMLeader(points, leaderLineIndex); });
    if (Ticked(w.Check_LeaderListNameBlock) && run.listFlag) {
      runtime::Guard([&] { Deref(leader).SetStyleName(styleName); });
    }
    SetLeaderContent(c, leader, record, number, run);
    const double dogleg = arrow[0] <= landing[0] ? 1 : -1;
    runtime::Guard([&] { Deref(leader).SetDoglegDirection(0, {dogleg, 0, 0}); });
    // 14.12
    offset += step;
    ++number;
    runtime::Guard([&] { w.JQWprogressBarMini.SetValue(i); });
  }

  // 15.
  if (Ticked(w.Check_Zoom)) runtime::Guard([&] { Deref(Doc(c).Application()).ZoomExtents(); });
  if (Ticked(w.Check_Regen)) runtime::Guard([&] { Doc(c).Regen(cad::kRegenAllViewports); });
}

}  // namespace velmora
