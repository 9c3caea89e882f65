// The command line: the text of a send is read as answers, each ended by CR. The stand-in
// knows the object-display commands; every send and every command read from it is recorded.
#include <algorithm>

#include "platform/runtime/text.h"
#include "platform/simcad/drawing.h"

namespace simcad {
namespace {

// A command name without the prefixes that choose the English or the built-in command.
std::string CommandKey(std::string_view name) {
  while (!name.empty() && (name.front() == '_' || name.front() == '.' || name.front() == '\'')) {
    name.remove_prefix(1);
  }
  return runtime::UCase(name);
}

// The commands that read an object selection, ended by an empty answer.
bool SelectsObjects(const std::string& key) {
  return key == "HIDEOBJECTS" || key == "ISOLATEOBJECTS";
}

}  // namespace

void Drawing::SendCommand(const std::string& text) {
  EnterDocument("SendCommand");
  sent_.push_back(text);
  // Split into answers; text after the last CR was typed but not entered.
  std::vector<std::string> answers;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      answers.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  const std::string pending = text.substr(start);

  size_t i = 0;
  while (i < answers.size()) {
    const std::string command = answers[i++];
    if (command.empty()) continue;  // Enter at the command prompt: nothing to do
    CommandRecord record;
    record.command = command;
    const std::string key = CommandKey(command);
    if (key == "UNISOLATEOBJECTS") {
      RunCommand(key, {}, record.status);
    } else if (key == "UCS" && i < answers.size() && CommandKey(answers[i]) == "VIEW") {
      // The UCS follows the current view: its X and Y axes are the view's, its origin stays.
      record.answers.push_back(answers[i++]);
      const geom::Matrix4 ucs = CurrentUcsMatrix();
      const auto axes = CurrentView().Axes();
      SetUnnamedUcs(geom::Matrix4::Frame({ucs(0, 3), ucs(1, 3), ucs(2, 3)}, axes[0], axes[1], axes[2]));
    } else if (SelectsObjects(key)) {
      bool ended = false;
      while (i < answers.size()) {
        const std::string& a = answers[i++];
        if (a.empty()) {
          ended = true;
          break;
        }
        record.answers.push_back(a);
      }
      if (ended) {
        RunCommand(key, record.answers, record.status);
      } else {
        if (!pending.empty()) record.answers.push_back(pending);
        record.status = CommandRecord::Status::kIncomplete;
      }
    } else {
      record.status = CommandRecord::Status::kUnknown;
      record.answers.assign(answers.begin() + static_cast<std::ptrdiff_t>(i), answers.end());
      if (!pending.empty()) record.answers.push_back(pending);
      i = answers.size();
    }
    commands_.push_back(std::move(record));
  }
}

std::vector<std::shared_ptr<EntityBase>> Drawing::GroupMembersFromAnswers(
    const std::vector<std::string>& answers, bool& ok) {
  std::vector<std::shared_ptr<EntityBase>> out;
  ok = true;
  for (size_t i = 0; i < answers.size(); ++i) {
    const std::string option = CommandKey(answers[i]);
    if ((option == "G" || option == "GROUP") && i + 1 < answers.size()) {
      GroupRecord* g = FindGroup(answers[++i]);
      if (g == nullptr) {
        ok = false;
        return {};
      }
      for (const auto& m : g->Members()) {
        if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
      }
    } else {
      ok = false;
      return {};
    }
  }
  return out;
}

void Drawing::RunCommand(const std::string& command, const std::vector<std::string>& answers,
                         CommandRecord::Status& status) {
  status = CommandRecord::Status::kDone;
  auto tell = [&](const char* what, const std::vector<std::shared_ptr<EntityBase>>& chosen) {
    if (session_->observer == nullptr) return;
    std::vector<cad::ObjectId> ids;
    for (const auto& e : chosen) ids.push_back(e->id);
    session_->observer->ObjectsDisplayed(*this, what, ids);
  };
  if (command == "UNISOLATEOBJECTS") {
    for (Space* s : AllSpaces()) {
      for (const auto& e : s->Entities()) e->hiddenByCommand = false;
    }
    tell("show", {});
    return;
  }
  bool ok = false;
  const auto chosen = GroupMembersFromAnswers(answers, ok);
  if (!ok) {
    status = CommandRecord::Status::kFailed;
    return;
  }
  if (command == "HIDEOBJECTS") {
    for (const auto& e : chosen) e->hiddenByCommand = true;
    tell("hide", chosen);
    return;
  }
  // ISOLATEOBJECTS: everything else in the active space is hidden.
  for (const auto& e : CurrentSpace()->Entities()) {
    const bool keep = std::find(chosen.begin(), chosen.end(), e) != chosen.end();
    if (!keep) e->hiddenByCommand = true;
  }
  tell("isolate", chosen);
}

}  // namespace simcad
