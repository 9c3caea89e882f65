// The host's script commands: reading a line into a command, and carrying it out on the
// component's windows, the message-box and dialog answers, and the user at the CAD program.
#include "script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>

#include "controls/progress_bar_base.h"
#include "controls/uni_textbox.h"
#include "platform/flexgrid/grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/error.h"
#include "platform/simcad/drawing.h"
#include "platform/simcad/drawing_file.h"
#include "platform/simcad/svg_view.h"
#include "printable.h"
#include "session.h"
#include "ui/control_access.h"

namespace velmora::host {

namespace {

using Verb = Command::Verb;

// The longest step of the virtual clock, seconds (a day), and the furthest pump ahead.
constexpr double kMaxAdvanceSeconds = 86400;
constexpr int64_t kMaxPumpsAhead = 1000000000;

// The names are in lower case because ParseCommand lowers the script's word before comparing. An
// entry with a capital letter would never match.
struct VerbName {
  std::string_view name;
  Verb verb;
};
constexpr VerbName kVerbs[] = {
    {"click", Verb::kClick},       {"set", Verb::kSet},
    {"dblclick", Verb::kDblClick}, {"select", Verb::kSelect},
    {"header", Verb::kHeader},     {"answer", Verb::kAnswer},
    {"pick", Verb::kPick},         {"point", Verb::kPoint},
    {"entity", Verb::kEntity},     {"cancel", Verb::kCancel},
    {"open-file", Verb::kOpenFile}, {"cancel-file", Verb::kCancelFile},
    {"after", Verb::kAfter},       {"advance", Verb::kAdvance},
    {"dump", Verb::kDump},         {"controls", Verb::kControls},
    {"layout", Verb::kLayout},     {"space", Verb::kSpace},
    {"save-view", Verb::kSaveView}, {"save-drawing", Verb::kSaveDrawing},
    {"stop", Verb::kStop},
};

// Lower case for the same reason as in kVerbs: ParseCommand checks an answer and Execute looks it
// up again, both after lowering the script's word.
struct AnswerName {
  std::string_view name;
  int32_t id;
};
constexpr AnswerName kAnswers[] = {
    {"ok", win::kIdOk},         {"cancel", win::kIdCancel}, {"abort", win::kIdAbort},
    {"retry", win::kIdRetry},   {"ignore", win::kIdIgnore}, {"yes", win::kIdYes},
    {"no", win::kIdNo},
};

// Only A to Z change. The bytes of other UTF-8 letters pass through untouched, so names that
// differ in the case of an accented letter still count as different.
std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& ch : r) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return r;
}

// Only blanks and tabs are cut, so any other white space at an end stays. Text made of blanks
// alone gives an empty string.
std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

// The first word of text and the rest after it (trimmed).
std::pair<std::string, std::string> SplitWord(std::string_view text) {
  std::string t = Trim(text);
  // Trimming has removed leading blanks, so a blank found here ends a word that is not empty.
  // Empty text returns two empty strings, which callers test for.
  size_t space = t.find_first_of(" \t");
  if (space == std::string::npos) return {t, ""};
  return {t.substr(0, space), Trim(std::string_view(t).substr(space))};
}

// Quotes have no meaning here and any white space separates. A layout name with a blank in it, as
// in "@Plan A/2", therefore falls into two words.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The text reads "where: message (line)". Being [[noreturn]], it lets functions that return a
// reference, such as FindWindow, end on it without a return statement.
[[noreturn]] void Fail(const ScriptLine& line, const std::string& message) {
  throw UsageError(line.where + ": " + message + " (" + Trim(line.text) + ")");
}
// A fault found while a command is carried out gets the same form as one found while parsing, from
// the place and text that ParseCommand copied into the command.
[[noreturn]] void Fail(const Command& command, const std::string& message) {
  Fail(ScriptLine{command.where, command.text}, message);
}

// The whole text must be the number: "", " 12", "+12" and "12x" all fail. After "12x" value
// already holds 12, so it must not be used when the result is false.
template <class T>
bool ReadNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end;
}

// A whole number that is written as one but does not fit: said as out of range.
template <class T>
bool WholeNumberOutOfRange(std::string_view text) {
  // On overflow from_chars still moves p past all the digits. For int16_t, "40000" is thus out of
  // range, while "40000x" is merely no number and is left to ReadNumber's caller to report.
  T value{};
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc::result_out_of_range && p == end;
}

// A number written with a point, whatever the component's locale; finite only.
bool ReadDecimal(const std::string& text, double& value) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> value;
  // Reaching the end of the stream is what rejects trailing text: "1.5x" stops at the x, and even
  // a blank after the number fails. Leading blanks are skipped by the stream.
  return !in.fail() && in.eof() && std::isfinite(value);
}

// A number that is written as one but lies beyond what a double holds ("1e400").
bool DecimalOutOfRange(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  // Reading "1e400" into a double puts the stream in the fail state just as "abc" does, so the
  // wider type is used to tell too large a number from no number.
  long double wide = 0;
  in >> wide;
  return !in.fail() && in.eof() && !std::isfinite(static_cast<double>(wide));
}

// The edit distance of two names, without regard to case.
size_t Distance(std::string_view a, std::string_view b) {
  const std::string x = Lower(a), y = Lower(b);
  // One row of the edit table is enough. After round i, row[j] is the cost of turning the first i
  // bytes of x into the first j bytes of y; at the start it is j insertions.
  std::vector<size_t> row(y.size() + 1);
  for (size_t j = 0; j <= y.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= x.size(); ++i) {
    // Keeps the previous round's value to the upper left, which row[j - 1] no longer holds once
    // this round has overwritten it.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= y.size(); ++j) {
      const size_t up = row[j];
      // The three choices are a deletion, an insertion, and a match or replacement: "grd" against
      // "Grid" ends at 1 for the missing i. Bytes are compared, so a letter of several bytes can
      // cost more than 1.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[y.size()];
}

// "; nearest: A, B" for the names closest to `name` (at most three, each within a third of
// its length), or nothing when none is near.
std::string Nearest(const std::string& name, const std::vector<std::string>& names) {
  std::vector<std::pair<size_t, std::string>> near;
  // Short names get a floor of 2, since a third of a three-letter name would allow only one slip.
  // A name of 12 bytes allows 4.
  const size_t limit = std::max<size_t>(2, name.size() / 3);
  for (const std::string& n : names) {
    const size_t d = Distance(name, n);
    // A name that occurs twice in the list is offered once, so repeats do not use up the three
    // places.
    if (d <= limit && std::none_of(near.begin(), near.end(), [&](const auto& e) { return e.second == n; })) {
      near.emplace_back(d, n);
    }
  }
  // The stable sort keeps names at equal distance in the order of the list, which keeps the
  // message the same from run to run for the same list.
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  // The cut to three comes after sorting, so the closest names are the ones that remain.
  for (size_t i = 0; i < near.size() && i < 3; ++i) text += (i ? ", " : "; nearest: ") + near[i].second;
  return text;
}

// WINDOW, WINDOW.CONTROL or WINDOW.CONTROL(INDEX) into the command.
void ReadTarget(const ScriptLine& line, const std::string& ref, Command& c) {
  // The first dot separates window from control; later dots stay in the control's name. Without a
  // dot, substr takes the whole reference as the window.
  size_t dot = ref.find('.');
  c.window = ref.substr(0, dot);
  if (c.window.empty()) Fail(line, "expected WINDOW.CONTROL");
  // The control stays empty here. ParseCommand accepts that for dump, which then shows the window
  // itself, and refuses it for the other commands that come this way.
  if (dot == std::string::npos) return;
  std::string control = ref.substr(dot + 1);
  if (size_t open = control.find('('); open != std::string::npos) {
    // For "txt(3)" open is 3 and the size 6, so one character is taken, the 3. Without a closing
    // parenthesis the view is empty, which the number test below refuses; "txt()" ends the same
    // way.
    const std::string_view index =
        control.back() == ')' ? std::string_view(control).substr(open + 1, control.size() - open - 2)
                              : std::string_view();
    // Tested before ReadNumber, which fails for "40000" as well and would leave only the vaguer
    // message.
    if (WholeNumberOutOfRange<int16_t>(index)) {
      Fail(line, "index " + std::string(index) + " is out of range (0 to 32767)");
    }
    if (control.back() != ')' || !ReadNumber(index, c.index) || c.index < 0) {
      Fail(line, "expected CONTROL(INDEX) with a whole number");
    }
    // index is a view into control, so the name may be cut only after the number has been read and
    // the messages that quote it are past.
    control.resize(open);
  }
  // Catches "Main." as well as "Main.(2)", whose name is empty once the index is cut off.
  if (control.empty()) Fail(line, "expected WINDOW.CONTROL");
  c.control = control;
}

// Both bounds are inclusive, and form is the usage text shown after "expected".
void NeedArgs(const ScriptLine& line, const Command& c, size_t least, size_t most,
              const char* form) {
  if (c.args.size() < least || c.args.size() > most) Fail(line, std::string("expected ") + form);
}

// ---- what the commands act on

forms::Form& FindWindow(Session& s, const Command& c) {
  std::vector<std::string> names;
  for (forms::Form* form : s.Forms().AllForms()) {
    // Names must match in case, while the suggestions ignore it: "main" for a window Main is
    // refused, but the message offers Main. With several windows of one name the first in the list
    // is taken.
    if (form->Name() == c.window) return *form;
    names.push_back(form->Name());
  }
  Fail(c, "no window " + c.window + Nearest(c.window, names));
}

// A control's name as a script writes it: NAME or NAME(INDEX).
std::string ControlName(const forms::Control& control) {
  return control.Index() >= 0 ? control.Name() + "(" + std::to_string(control.Index()) + ")"
                              : control.Name();
}

// The control is looked up anew for each command, and a missing one throws UsageError, so callers
// need no null test on the result.
forms::Control& FindControl(Session& s, const Command& c) {
  forms::Form& form = FindWindow(s, c);
  if (c.control.empty()) Fail(c, "expected WINDOW.CONTROL");
  forms::Control* control = LookUpControl(form, c.control, c.index);
  if (control == nullptr) {
    const std::string wanted =
        c.control + (c.index >= 0 ? "(" + std::to_string(c.index) + ")" : "");
    std::vector<std::string> names;
    // The names carry their index, so a wrong index is helped too: for "txt(9)" the list can offer
    // "txt(0)", one replacement away.
    for (const forms::Control* other : form.Controls()) names.push_back(ControlName(*other));
    Fail(c, "no control " + wanted + " on " + c.window + Nearest(wanted, names));
  }
  return *control;
}

flexgrid::Grid& FindGrid(Session& s, const Command& c) {
  // The pointer is cast rather than the reference, because a failed reference cast would throw
  // std::bad_cast instead of giving null for the message below.
  auto* grid = dynamic_cast<flexgrid::Grid*>(&FindControl(s, c));
  if (grid == nullptr) Fail(c, c.control + " is no grid");
  return *grid;
}

// ParseCommand has already checked these words with the same reader, so for a parsed command this
// is a second reading of the kept text, not the place where a typing slip is caught.
int32_t GridIndex(const Command& c, const std::string& text) {
  int32_t v = 0;
  if (!ReadNumber(text, v)) Fail(c, "expected a whole number, not \"" + text + "\"");
  return v;
}

// A cell a person can point at: a row and a column inside the grid, else the line is wrong.
void CheckCell(const Command& c, const flexgrid::Grid& grid, std::optional<int32_t> row,
               int32_t col) {
  auto range = [](int32_t count) {
    // An empty grid gets no range, as it would read "0 to -1". With 5 rows the text is " (0 to
    // 4)".
    return count > 0 ? " (0 to " + std::to_string(count - 1) + ")" : std::string();
  };
  const std::string size = c.window + "." + c.control + " has " + std::to_string(grid.Rows()) +
                           " rows" + range(grid.Rows()) + " and " + std::to_string(grid.Cols()) +
                           " columns" + range(grid.Cols());
  // Only the upper bound is tested, because ParseCommand refuses negative numbers. The header
  // command passes no row, so this test is skipped for it.
  if (row && *row >= grid.Rows())
    Fail(c, "row " + std::to_string(*row) + " is out of range: " + size);
  if (col >= grid.Cols()) Fail(c, "column " + std::to_string(col) + " is out of range: " + size);
}

// @N or @LAYOUT/N: the layout ("" for model space) and N.
bool ReadObjectRef(const std::string& text, std::string& layout, int32_t& n) {
  if (text.size() < 2 || text[0] != '@') return false;
  // The last slash counts, so a layout name may hold one: "@A/B/2" is object 2 of layout A/B.
  const size_t slash = text.rfind('/');
  layout = slash == std::string::npos ? std::string() : text.substr(1, slash - 1);
  const std::string_view number =
      std::string_view(text).substr(slash == std::string::npos ? 1 : slash + 1);
  // "@/3" is refused here. An empty layout name means model space to the callers, so it would
  // otherwise pass for "@3".
  return ReadNumber(number, n) && n >= 1 && (slash == std::string::npos || !layout.empty());
}

// An @ reference is resolved against the drawing that is active when the command is carried out,
// so the same text can name another object after a switch or an edit.
cad::ObjectId ObjectIdOf(Session& s, const Command& c, const std::string& text) {
  cad::ObjectId id = 0;
  if (!text.empty() && text[0] == '@') {
    // @N: the N-th object of the active drawing's model space, from 1; @LAYOUT/N of that
    // layout's paper space.
    std::string layout;
    int32_t n = 0;
    if (!ReadObjectRef(text, layout, n)) Fail(c, "expected @N or @LAYOUT/N, N from 1");
    simcad::Drawing* drawing = s.ActiveDrawing();
    if (drawing == nullptr) Fail(c, "no drawing is open");
    const simcad::Space* space = &drawing->Model();
    if (!layout.empty()) {
      const simcad::LayoutRecord* record = drawing->FindLayout(layout);
      if (record == nullptr) Fail(c, "no layout " + layout);
      space = record->space.get();
    }
    const auto& entities = space->Entities();
    // n is at least 1 after ReadObjectRef, so the cast cannot wrap and n - 1 below is a valid
    // position: with 4 objects, @4 is the last and @5 is refused.
    if (static_cast<size_t>(n) > entities.size()) {
      Fail(c, (layout.empty() ? std::string("model space") : "layout " + layout) + " holds " +
                  std::to_string(entities.size()) + " objects");
    }
    return entities[static_cast<size_t>(n - 1)]->id;
  }
  // A plain id is only read as a number; it is not looked up in the drawing at this point.
  if (!ReadNumber(text, id)) Fail(c, "expected an object id or @N, not \"" + text + "\"");
  return id;
}

// An object id, @N for the N-th object of model space or @LAYOUT/N of a layout (N from 1).
bool IsObjectIdText(const std::string& text) {
  // Only the form is tested, with the same readers as ObjectIdOf, since parsing has no session to
  // ask. Whether the object exists is found out when the command runs.
  if (!text.empty() && text[0] == '@') {
    std::string layout;
    int32_t n = 0;
    return ReadObjectRef(text, layout, n);
  }
  cad::ObjectId id = 0;
  return ReadNumber(text, id);
}

std::string Flags(const forms::Control& control) {
  std::string flags;
  if (!control.Enabled()) flags += " [disabled]";
  if (!control.Visible()) flags += " [hidden]";
  return flags;
}

// Both loops start at 0, so headings are dumped with the data. Printable turns a tab inside a cell
// into \t, which keeps the tabs written here as the only column breaks.
void DumpGrid(std::ostream& out, const flexgrid::Grid& grid) {
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t col = 0; col < grid.Cols(); ++col) {
      if (col > 0) out << '\t';
      out << Printable(grid.TextMatrix(r, col));
    }
    out << '\n';
  }
}

void DumpControl(std::ostream& out, forms::Control& control) {
  // A grid returns at once, so its dump consists of cells alone, without the state marks the other
  // kinds get.
  if (auto* grid = dynamic_cast<flexgrid::Grid*>(&control)) return DumpGrid(out, *grid);
  if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) {
    out << (option->Value() ? "True" : "False") << Flags(control) << '\n';
  } else if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) {
    out << check->Value() << Flags(control) << '\n';
  } else if (auto* box = dynamic_cast<forms::TextBox*>(&control)) {
    out << Printable(box->Text()) << Flags(control) << '\n';
  } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) {
    out << Printable(combo->Text()) << Flags(control) << '\n';
    // The list follows the text line, each entry with its 0-based position.
    for (int16_t i = 0; i < combo->ListCount(); ++i) {
      out << "  [" << i << "] " << Printable(combo->List(i)) << '\n';
    }
  } else if (auto* bar = dynamic_cast<ProgressBarBase*>(&control)) {
    out << bar->Value() << " of " << bar->Max() << Flags(control) << '\n';
  } else if (dynamic_cast<forms::Label*>(&control) || dynamic_cast<forms::Frame*>(&control) ||
             dynamic_cast<forms::CommandButton*>(&control) ||
             dynamic_cast<forms::MenuItem*>(&control) || dynamic_cast<UniTextbox*>(&control)) {
    out << Printable(ShownText(control)) << Flags(control) << '\n';
  } else {
    // Any other kind of control shows its state marks alone, which is an empty line for one that
    // is enabled and visible.
    out << Flags(control) << '\n';
  }
}

// The kind of a control, in a word or two.
const char* KindOf(forms::Control& control) {
  // The first cast that fits decides, here and in the other chains of casts. A class derived from
  // one in the list must be tested before its base, or it takes the base's branch.
  if (dynamic_cast<flexgrid::Grid*>(&control)) return "grid";
  if (dynamic_cast<forms::CommandButton*>(&control)) return "button";
  if (dynamic_cast<forms::OptionButton*>(&control)) return "option";
  if (dynamic_cast<forms::CheckBox*>(&control)) return "check box";
  if (dynamic_cast<forms::TextBox*>(&control)) return "text box";
  if (dynamic_cast<UniTextbox*>(&control)) return "text box";
  if (dynamic_cast<forms::ComboBox*>(&control)) return "combo box";
  if (dynamic_cast<forms::Label*>(&control)) return "label";
  if (dynamic_cast<forms::Frame*>(&control)) return "frame";
  if (dynamic_cast<forms::MenuItem*>(&control)) return "menu item";
  if (dynamic_cast<ProgressBarBase*>(&control)) return "progress bar";
  return "control";
}

// What the control shows: its caption or text, a grid's size, a bar's value.
std::string ShownOf(forms::Control& control) {
  // Option buttons and check boxes give their caption here, whereas DumpControl prints their
  // value.
  if (auto* grid = dynamic_cast<flexgrid::Grid*>(&control)) {
    return std::to_string(grid->Rows()) + " rows, " + std::to_string(grid->Cols()) + " columns";
  }
  if (auto* box = dynamic_cast<forms::TextBox*>(&control)) return box->Text();
  if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) return combo->Text();
  if (auto* bar = dynamic_cast<ProgressBarBase*>(&control)) {
    return std::to_string(bar->Value()) + " of " + std::to_string(bar->Max());
  }
  if (dynamic_cast<forms::Label*>(&control) || dynamic_cast<forms::Frame*>(&control) ||
      dynamic_cast<forms::CommandButton*>(&control) || dynamic_cast<forms::OptionButton*>(&control) ||
      dynamic_cast<forms::CheckBox*>(&control) || dynamic_cast<forms::MenuItem*>(&control) ||
      dynamic_cast<UniTextbox*>(&control)) {
    return ShownText(control);
  }
  return {};
}

// One line a control: name, kind, "the shown text", and "ready" when a person could act on it
// now, else "no input".
void ListControls(std::ostream& out, forms::Form& form) {
  for (forms::Control* control : form.Controls()) {
    // Printable does not escape a quote, so the shown text may hold one. It does escape tabs, so a
    // reader should split the line at tabs rather than at quotes.
    out << ControlName(*control) << '\t' << KindOf(*control) << "\t\""
        << Printable(ShownOf(*control)) << "\"\t" << (control->TakesInput() ? "ready" : "no input")
        << '\n';
  }
}

// A person's click on the control, as its kind takes one.
bool ClickControl(const Command& c, forms::Control& control) {
  // The result tells whether the click was taken; Execute hands it to noteRefused. A kind that has
  // no branch here is a fault of the script and throws instead.
  if (auto* b = dynamic_cast<forms::CommandButton*>(&control)) return b->Click();
  if (auto* o = dynamic_cast<forms::OptionButton*>(&control)) return o->Click();
  if (auto* k = dynamic_cast<forms::CheckBox*>(&control)) return k->Click();
  if (auto* m = dynamic_cast<forms::MenuItem*>(&control)) return m->Click();
  if (auto* l = dynamic_cast<forms::Label*>(&control)) return l->Click();
  Fail(c, c.control + " takes no click (a grid takes select, dblclick or header)");
}

// A value set from code, raising what the runtime raises.
void SetControl(const Command& c, forms::Control& control) {
  const std::string& v = c.value;
  if (auto* box = dynamic_cast<forms::TextBox*>(&control)) return box->SetText(v);
  if (auto* uni = dynamic_cast<UniTextbox*>(&control)) return uni->SetText(v);
  if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) return combo->SetText(v);
  if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) {
    int16_t n = 0;
    // Only text that is no 16-bit whole number fails here. A number such as 7 goes on to SetValue,
    // whose error Execute reports as a refused value.
    if (!ReadNumber(v, n)) Fail(c, "expected a check-box value 0, 1 or 2");
    return check->SetValue(n);
  }
  if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) {
    const std::string l = Lower(v);
    if (l == "true" || l == "1" || l == "-1") return option->SetValue(true);
    if (l == "false" || l == "0") return option->SetValue(false);
    Fail(c, "expected an option value True or False");
  }
  Fail(c, c.control + " takes no value");
}

}  // namespace

// Returns nothing for an empty line or a comment and throws UsageError for a malformed one. Only
// the form is checked; windows, controls and objects are looked up when ScriptRunner carries the
// command out.
std::optional<Command> ParseCommand(const ScriptLine& line) {
  // "#" at the start of a line, or after a blank, starts a comment; the value of set is
  // taken whole, so that a text may hold one.
  std::string text = line.text;
  // The verb is read ahead of the comment, because it decides whether a later # ends the line.
  const bool isSet = Lower(SplitWord(text).first) == "set";
  for (size_t i = 0; i < text.size(); ++i) {
    const bool starts = i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t';
    // "click Main.Go # start" is cut before the #, while "open-file a#b" stays whole because its #
    // follows a letter.
    if (text[i] == '#' && starts && (!isSet || Trim(text.substr(0, i)).empty())) {
      text.resize(i);
      break;
    }
  }
  auto [word, rest] = SplitWord(text);
  if (word.empty()) return std::nullopt;

  Command c;
  c.where = line.where;
  // The text is taken from the uncut line, so a trailing comment shows in the echo and in error
  // messages.
  c.text = Trim(line.text);
  const std::string verb = Lower(word);
  bool known = false;
  for (const VerbName& v : kVerbs) {
    if (v.name == verb) {
      c.verb = v.verb;
      known = true;
    }
  }
  if (!known) Fail(line, "unknown command \"" + word + "\"");

  switch (c.verb) {
    case Verb::kClick:
    case Verb::kDblClick:
    case Verb::kSelect:
    case Verb::kHeader:
    case Verb::kDump: {
      std::vector<std::string> w = Words(rest);
      if (w.empty()) Fail(line, "expected WINDOW.CONTROL");
      // The first word is the target and the rest are arguments. A blank before the index, as in
      // "click Main.Opt (2)", makes "(2)" an argument, which NeedArgs refuses.
      ReadTarget(line, w[0], c);
      c.args.assign(w.begin() + 1, w.end());
      if (c.verb == Verb::kClick) NeedArgs(line, c, 0, 0, "click WINDOW.CONTROL[(INDEX)]");
      if (c.verb == Verb::kDump) NeedArgs(line, c, 0, 0, "dump WINDOW[.CONTROL[(INDEX)]]");
      if (c.verb == Verb::kDblClick) NeedArgs(line, c, 2, 2, "dblclick WINDOW.GRID ROW COL");
      if (c.verb == Verb::kSelect) NeedArgs(line, c, 1, 2, "select WINDOW.GRID ROW [COL]");
      if (c.verb == Verb::kHeader) NeedArgs(line, c, 1, 1, "header WINDOW.GRID COL");
      if (c.verb != Verb::kDump && c.control.empty()) Fail(line, "expected WINDOW.CONTROL");
      for (const std::string& a : c.args) {
        // The number is read only to test it; Execute reads the kept text again. Refusing
        // negatives here is what lets CheckCell test upper bounds alone.
        int32_t n = 0;
        if (WholeNumberOutOfRange<int32_t>(a)) Fail(line, "row or column " + a + " is out of range");
        if (!ReadNumber(a, n) || n < 0) Fail(line, "expected a row or column number, not \"" + a + "\"");
      }
      break;
    }
    case Verb::kSet: {
      auto [ref, value] = SplitWord(rest);
      if (ref.empty()) Fail(line, "expected set WINDOW.CONTROL VALUE");
      ReadTarget(line, ref, c);
      if (c.control.empty()) Fail(line, "expected set WINDOW.CONTROL VALUE");
      // One outer pair of quotes comes off, which is how a value can keep blanks at its ends or
      // show that it is empty. The size test leaves a lone quote as it is, since it is both front
      // and back.
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      // A missing value is accepted and gives empty text, so "set Main.Name" clears a text box.
      c.value = value;
      break;
    }
    case Verb::kAnswer: {
      c.args = Words(rest);
      if (c.args.empty()) Fail(line, "expected answer Yes|No|OK|Cancel ...");
      for (const std::string& a : c.args) {
        bool ok = false;
        for (const AnswerName& n : kAnswers) ok = ok || n.name == Lower(a);
        if (!ok) Fail(line, "unknown answer \"" + a + "\"");
      }
      break;
    }
    case Verb::kPick:
      c.args = Words(rest);
      if (c.args.empty()) Fail(line, "expected pick ID ... or pick none");
      // "pick none" leaves an empty list, which queues an empty pick. Among other words "none" is
      // not special and fails the id test below.
      if (c.args.size() == 1 && Lower(c.args[0]) == "none") c.args.clear();
      for (const std::string& a : c.args) {
        if (!IsObjectIdText(a)) Fail(line, "expected an object id or @N, not \"" + a + "\"");
      }
      break;
    case Verb::kPoint: {
      c.args = Words(rest);
      double d = 0;
      if (c.args.size() != 3) Fail(line, "expected point X Y Z");
      for (const std::string& a : c.args) {
        // ReadDecimal also fails for a number that is too large, so this more exact message has to
        // come first.
        if (DecimalOutOfRange(a)) Fail(line, "the number " + a + " is out of range");
        if (!ReadDecimal(a, d)) Fail(line, "expected a number, not \"" + a + "\"");
      }
      break;
    }
    case Verb::kEntity:
      c.args = Words(rest);
      if (c.args.size() != 1 || !IsObjectIdText(c.args[0])) Fail(line, "expected entity ID");
      break;
    case Verb::kCancel:
    case Verb::kCancelFile:
    case Verb::kStop:
      if (!rest.empty()) Fail(line, "expected no arguments");
      break;
    case Verb::kOpenFile:
      if (rest.empty()) Fail(line, "expected open-file PATH");
      // The rest is taken whole: a path may hold blanks without quotes, and any quotes written
      // would become part of it.
      c.value = rest;
      break;
    case Verb::kAfter: {
      auto [n, command] = SplitWord(rest);
      // N can be too large in two ways: it does not fit 64 bits, or it fits but exceeds the limit,
      // as 2000000000 does. ReadNumber fills c.pumps on the way.
      if (WholeNumberOutOfRange<int64_t>(n) || (ReadNumber(n, c.pumps) && c.pumps > kMaxPumpsAhead)) {
        Fail(line, "after: N " + n + " is out of range (1 to " + std::to_string(kMaxPumpsAhead) + ")");
      }
      if (!ReadNumber(n, c.pumps) || c.pumps < 1) Fail(line, "expected after N COMMAND, N from 1");
      // The inner command goes through the same parser, so a slip in it is found now rather than
      // at the pump. It may itself be an after, and an inner part that is empty is refused.
      std::optional<Command> inner = ParseCommand(ScriptLine{line.where, command});
      if (!inner) Fail(line, "expected after N COMMAND");
      c.inner = std::make_shared<Command>(std::move(*inner));
      break;
    }
    case Verb::kAdvance: {
      double seconds = 0;
      // The result is kept because seconds may be compared only after a good reading. "90000" is
      // caught by the limit and "1e400" by DecimalOutOfRange, both with the same message.
      const bool read = ReadDecimal(rest, seconds);
      if (DecimalOutOfRange(rest) || (read && seconds > kMaxAdvanceSeconds)) {
        Fail(line, "advance: " + rest + " seconds is out of range (0 to 86400)");
      }
      if (!read || seconds < 0) Fail(line, "expected advance SECONDS");
      c.value = rest;
      break;
    }
    case Verb::kControls: {
      std::vector<std::string> w = Words(rest);
      // A dot is refused so that "controls Main.Go" does not pass for a request about one control.
      if (w.size() != 1 || w[0].find('.') != std::string::npos) Fail(line, "expected controls WINDOW");
      c.window = w[0];
      break;
    }
    case Verb::kLayout:
      if (rest.empty()) Fail(line, "expected layout NAME");
      c.value = rest;
      break;
    case Verb::kSpace:
      if (Lower(rest) != "model" && Lower(rest) != "paper") Fail(line, "expected space model|paper");
      // Stored in lower case because Execute compares it with "model" exactly and takes anything
      // else as paper space.
      c.value = Lower(rest);
      break;
    case Verb::kSaveView:
      if (rest.empty()) Fail(line, "expected save-view FILE.svg");
      c.value = rest;
      break;
    case Verb::kSaveDrawing:
      if (rest.empty()) Fail(line, "expected save-drawing FILE");
      c.value = rest;
      break;
  }
  return c;
}

void ScriptRunner::Run(const Command& command) {
  session_.Out() << "> " << Printable(command.text) << '\n';
  // A UsageError from here leaves Run at once, so the two reports below are skipped for a command
  // that fails.
  Execute(command);
  session_.Report();
  // A window that a timer brought up came without a person's command: it is said.
  session_.ReportWindows(command.verb == Verb::kAdvance);
  // A fault in a command run at a pump surfaces here, after the pumping command has finished and
  // its output is written. The stored error is not cleared, so a further Run would throw it again.
  if (deferredError_) throw UsageError(*deferredError_);
}

// Can be entered again while it is running: a command that pumps may set off an after command,
// whose callback calls Execute. State local to one call must therefore stay in locals.
void ScriptRunner::Execute(const Command& c) {
  std::ostream& out = session_.Out();
  // The count is taken before the command acts, so that only refusals that happen during it are
  // considered.
  const int64_t refusedBefore = session_.TheComponent().busy.Refused();
  // Covers two separate outcomes: a control that did not take the input, told by the argument, and
  // an action turned away as busy, told by the count. One command can print both notes.
  auto noteRefused = [&](bool taken) {
    if (!taken) {
      out << "(" << c.window << "." << c.control << " takes no input now";
      // A modal window keeps every other window from a person's input, as the runtime does.
      const forms::Form* modal = session_.Forms().ModalForm();
      // Named only when the modal window is not the target. A control on the modal window itself
      // was refused for some other reason.
      if (modal != nullptr && modal->Name() != c.window) {
        out << ": " << modal->Name() << " is shown modal";
      }
      out << ")\n";
    }
    // A refusal is noted once, by the command that was refused (not again by the command
    // whose pumping carried it out).
    const int64_t refused = session_.TheComponent().busy.Refused();
    // Say the count is 0 when a click starts, and a command run at a pump during it is refused.
    // The inner call sees 1 and notes it; the outer one then sees 1 > 0 but not 1 > 1, and stays
    // silent.
    if (refused > refusedBefore && refused > refusalsNoted_) {
      out << "(refused: another action is running)\n";
      refusalsNoted_ = refused;
    }
  };

  switch (c.verb) {
    case Verb::kClick:
      noteRefused(ClickControl(c, FindControl(session_, c)));
      return;
    case Verb::kSet:
      // An error raised by the runtime while setting is an outcome to print, and the script goes
      // on.
      if (!runtime::Guard([&] { SetControl(c, FindControl(session_, c)); })) {
        out << "(the value was refused)\n";
      }
      // Setting a value is not a person's input, so there is no "takes no input" case; the call is
      // made for the busy count alone.
      noteRefused(true);
      return;
    case Verb::kDblClick: {
      flexgrid::Grid& grid = FindGrid(session_, c);
      const int32_t row = GridIndex(c, c.args[0]), col = GridIndex(c, c.args[1]);
      CheckCell(c, grid, row, col);
      noteRefused(grid.DblClickCell(row, col));
      return;
    }
    case Verb::kSelect: {
      flexgrid::Grid& grid = FindGrid(session_, c);
      const int32_t row = GridIndex(c, c.args[0]);
      // Without a column the click lands on the first one after the fixed columns: with one fixed
      // column, "select Main.List 3" clicks row 3, column 1.
      const int32_t col = c.args.size() > 1 ? GridIndex(c, c.args[1]) : grid.FixedCols();
      CheckCell(c, grid, row, col);
      noteRefused(grid.ClickCell(row, col));
      return;
    }
    case Verb::kHeader: {
      flexgrid::Grid& grid = FindGrid(session_, c);
      const int32_t col = GridIndex(c, c.args[0]);
      CheckCell(c, grid, std::nullopt, col);
      // The pointer passes over the header on its way to the click.
      grid.MouseMoveOver(0, col);
      // The header is row 0, the same row the pointer has just moved over.
      noteRefused(grid.ClickCell(0, col));
      return;
    }
    case Verb::kAnswer:
      // Answers are queued in the order written, so "answer Yes No" queues Yes first. ParseCommand
      // has checked each word, so each finds its entry.
      for (const std::string& a : c.args) {
        for (const AnswerName& n : kAnswers) {
          if (n.name == Lower(a)) session_.Win().QueueMessageBoxAnswer(n.id);
        }
      }
      return;
    case Verb::kPick: {
      std::vector<cad::ObjectId> ids;
      // All references are resolved before anything is queued; a bad one throws and leaves the
      // queue as it was.
      for (const std::string& a : c.args) ids.push_back(ObjectIdOf(session_, c, a));
      session_.Cad().User().QueuePick(std::move(ids));
      return;
    }
    case Verb::kPoint: {
      cad::Point3 p{};
      // The result can be ignored because ParseCommand has accepted these three texts with the
      // same reader.
      for (size_t i = 0; i < 3; ++i) ReadDecimal(c.args[i], p[i]);
      session_.Cad().User().QueuePoint(p);
      return;
    }
    case Verb::kEntity:
      session_.Cad().User().QueueEntity(ObjectIdOf(session_, c, c.args[0]));
      return;
    case Verb::kCancel:
      session_.Cad().User().QueueCancel();
      return;
    case Verb::kOpenFile:
      session_.QueueOpenFile(c.value);
      return;
    case Verb::kCancelFile:
      // No path stands for a cancelled file dialog, unlike open-file, which queues a string.
      session_.QueueOpenFile(std::nullopt);
      return;
    case Verb::kAfter: {
      // Checked now, carried out inside the pump; a fault found then ends the run after the
      // command that is pumping.
      if (c.inner->verb != Verb::kAnswer && !c.inner->window.empty()) {
        // The lookups are made only for the error they throw, so the target must already exist
        // when after is carried out. It is looked up again at the pump, as it may have gone by
        // then.
        if (c.inner->control.empty()) FindWindow(session_, *c.inner);
        else FindControl(session_, *c.inner);
      }
      // The callback holds its own share of the inner command, since c is only a reference and may
      // be gone when the pump comes. It also captures this, so the runner must outlive the
      // callbacks it has registered.
      std::shared_ptr<Command> inner = c.inner;
      session_.Forms().AtPump(c.pumps, [this, inner] {
        // Whatever is pending is reported before the inner command's echo, so that it does not
        // appear as that command's result.
        session_.Report();
        session_.Out() << "> [pump " << session_.Forms().PumpCount() << "] "
                       << Printable(inner->text) << '\n';
        try {
          Execute(*inner);
        } catch (const UsageError& e) {
          // The error must not travel up through the code that is pumping, so its text is stored
          // for Run to throw. Only the first is kept, as later ones may follow from it.
          if (!deferredError_) deferredError_ = e.what();
        }
        session_.Report();
      });
      return;
    }
    case Verb::kAdvance: {
      double seconds = 0;
      ReadDecimal(c.value, seconds);
      // The clock takes whole milliseconds and the cast drops the fraction, so adding 0.5 rounds
      // to the nearest: 1.2346 seconds gives 1235.1 and then 1235.
      session_.Forms().AdvanceClock(static_cast<int64_t>(seconds * 1000 + 0.5));
      return;
    }
    case Verb::kDump: {
      forms::Form& form = FindWindow(session_, c);
      if (c.control.empty()) {
        out << Printable(form.Caption()) << (form.Visible() ? "" : " [hidden]")
            << (form.Enabled() ? "" : " [disabled]") << '\n';
      } else {
        DumpControl(out, FindControl(session_, c));
      }
      return;
    }
    case Verb::kControls:
      ListControls(out, FindWindow(session_, c));
      return;
    case Verb::kLayout: {
      simcad::Drawing* drawing = session_.ActiveDrawing();
      if (drawing == nullptr) Fail(c, "no drawing is open");
      std::shared_ptr<simcad::LayoutRecord> layout;
      std::vector<std::string> names;
      for (const auto& l : drawing->LayoutList()) {
        // Layout names are compared without regard to the case of A to Z. The loop runs on after a
        // match, since the names are also collected for the suggestion.
        if (Lower(l->space->LayoutName()) == Lower(c.value)) layout = l;
        names.push_back(l->space->LayoutName());
      }
      if (!layout) Fail(c, "no layout " + c.value + Nearest(c.value, names));
      // An error from the CAD side is a fault of the line here, unlike in set: it ends the command
      // with a UsageError, because later commands count on the new layout.
      if (!runtime::Guard([&] { drawing->SetActiveLayout(layout); })) {
        Fail(c, "the CAD program did not switch to the layout");
      }
      return;
    }
    case Verb::kSpace: {
      simcad::Drawing* drawing = session_.ActiveDrawing();
      if (drawing == nullptr) Fail(c, "no drawing is open");
      const int32_t space = c.value == "model" ? cad::kModelSpace : cad::kPaperSpace;
      std::string refused;
      try {
        drawing->SetActiveSpace(space);
      } catch (const runtime::Error& e) {
        // The error's own text is carried out of the handler and becomes the message of the
        // UsageError.
        refused = e.what();
      }
      if (!refused.empty()) Fail(c, refused);
      return;
    }
    case Verb::kSaveView: {
      simcad::Drawing* drawing = session_.ActiveDrawing();
      if (drawing == nullptr) Fail(c, "no drawing is open");
      std::string error;
      // On failure SaveSvgView returns false, and the text it left in error becomes the message.
      if (!simcad::SaveSvgView(*drawing, c.value, &error, session_.ViewOptions())) Fail(c, error);
      return;
    }
    case Verb::kSaveDrawing: {
      simcad::Drawing* drawing = session_.ActiveDrawing();
      if (drawing == nullptr) Fail(c, "no drawing is open");
      try {
        drawing->Save(c.value);
      } catch (const simcad::DrawingFileError& e) {
        // Only a drawing file error is turned into a message about this line; any other exception
        // passes through unchanged.
        Fail(c, e.what());
      }
      return;
    }
    case Verb::kStop:
      // This only tells the session. Control returns to Run, which still reports what is pending.
      session_.Stop();
      return;
  }
}

}  // namespace velmora::host
