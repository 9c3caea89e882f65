// The stand-in Excel: applications and workbooks held in memory, real .xlsx files at the
// edges. Workbooks.Open reads a file; Finish saves each new workbook still open as
// <output folder>/Book<n>.xlsx, as a person would find it in Excel afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/excel/application.h"

namespace simexcel {

struct World;

class Excel : public excel::Automation {
 public:
  // Files left open are saved into outputFolder (made when needed).
  explicit Excel(std::filesystem::path outputFolder);
  // Finish(), with its errors swallowed.
  ~Excel() override;
  Excel(const Excel&) = delete;
  Excel& operator=(const Excel&) = delete;

  excel::ApplicationPtr CreateObject(const std::string& progId) override;

  // Whether Excel is on the machine; when not, CreateObject throws 429. Default true.
  void SetInstalled(bool installed);

  // Makes every later call of a member throw runtime::Error(number) until ClearFailures.
  // Members are named "Interface.Member" with the C++ member's name: "Workbooks.Add",
  // "Workbooks.Open", "Range.SetValue", "Border.SetWeight", "Application.SetVisible".
  void FailMember(const std::string& member, int32_t number = excel::kErrApplication);
  void ClearFailures();

  // What happened to the applications, in order, one line each: "app1 CreateObject",
  // "app1 Visible=False", "app1 WindowState=-4137", "app1 Workbooks.Add Book1",
  // "app1 Workbooks.Open <path>" (with " ReadOnly=True" when so opened), "app1 Window.Close Book1", "app1 Workbook.Close Book1",
  // "app1 Workbook.SaveAs <path>", "app1 Quit". Cell contents are not logged: read them
  // through Applications() or from the saved files.
  const std::vector<std::string>& Calls() const;
  // Every application made so far, in order (those that quit included: their members throw).
  std::vector<excel::ApplicationPtr> Applications() const;

  // Saves each workbook that was made by Workbooks.Add, never saved and is still open (its
  // application not quit) as <output folder>/<name>.xlsx, in the order of their numbers, and
  // returns the paths written. A workbook is saved once: a later Finish skips it. A file that
  // cannot be written throws runtime::Error(kErrApplication).
  std::vector<std::filesystem::path> Finish();

 private:
  std::shared_ptr<World> world_;
};

}  // namespace simexcel
