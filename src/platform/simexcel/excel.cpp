// The stand-in Excel: the automation entry point, the switches a test sets, and saving the
// workbooks left open.
#include "platform/simexcel/excel.h"

#include <new>
#include <system_error>

#include "platform/runtime/text.h"
#include "platform/simexcel/objects.h"
#include "platform/simexcel/world.h"
#include "platform/simexcel/xlsx_writer.h"

namespace simexcel {

// One shared world holds the applications, workbooks, switches and call log, and every application
// object made here refers to it, so such an object stays usable after this owner is gone. The
// switches merely set fields of that world for later calls to consult. Finish walks the workbooks
// made new and writes those still open without a path; the destructor runs it as well, which does
// nothing more for books already written.
Excel::Excel(std::filesystem::path outputFolder) : world_(std::make_shared<World>()) {
  world_->outputFolder = std::move(outputFolder);
}

Excel::~Excel() {
  try {
    Finish();
  } catch (const runtime::Error&) {
    // A destructor cannot report it; a caller that cares calls Finish itself.
  }
}

namespace {

// An allocation failure inside a call becomes the object model's error.
[[noreturn]] void OutOfMemory() { throw runtime::Error(7, "Out of memory"); }

}  // namespace

excel::ApplicationPtr Excel::CreateObject(const std::string& progId) try {
  if (!runtime::EqualsNoCase(progId, "Excel.Application") || !world_->installed) {
    throw runtime::Error(runtime::kErrCannotCreateObject, "ActiveX component can't create object");
  }
  // A failure asked for this member is raised before an application is added, so it uses up no
  // number.
  world_->Enter("Automation.CreateObject");
  auto app = std::make_shared<AppState>();
  // Applications that quit stay in the list, so the size gives a number not used before.
  app->number = static_cast<int32_t>(world_->apps.size()) + 1;
  world_->apps.push_back(app);
  world_->Log(*app, "CreateObject");
  return MakeApplication(world_, app);
} catch (const std::bad_alloc&) {
  OutOfMemory();
}

void Excel::SetInstalled(bool installed) { world_->installed = installed; }

void Excel::FailMember(const std::string& member, int32_t number) {
  world_->failures[member] = number;
}

void Excel::ClearFailures() { world_->failures.clear(); }

const std::vector<std::string>& Excel::Calls() const { return world_->calls; }

std::vector<excel::ApplicationPtr> Excel::Applications() const {
  std::vector<excel::ApplicationPtr> apps;
  // These are new objects over the same state, so a change through one shows through the others.
  for (const auto& app : world_->apps) apps.push_back(MakeApplication(world_, app));
  return apps;
}

std::vector<std::filesystem::path> Excel::Finish() try {
  std::vector<std::filesystem::path> written;
  for (const auto& book : world_->newBooks) {
    // A path means that the book was saved by SaveAs or by an earlier Finish.
    if (!book->open || !book->path.empty()) continue;
    std::error_code ignored;
    std::filesystem::create_directories(world_->outputFolder, ignored);
    const std::filesystem::path path = world_->outputFolder / (book->name + ".xlsx");
    WriteXlsx(book->book, path);
    // Set only after the write succeeded. If a write throws, the books before it count as saved,
    // and this one is tried again by the next Finish.
    book->path = path;
    // The name gains its extension, so Book1 becomes Book1.xlsx.
    book->name = path.filename().string();
    written.push_back(path);
  }
  return written;
} catch (const std::bad_alloc&) {
  OutOfMemory();
}

}  // namespace simexcel
