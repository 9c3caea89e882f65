// Reads an .xlsx file with an independent reader (python3-openpyxl) and returns it as a
// canonical text: per sheet a "sheet" line, the set column widths, then one line per cell
// that has a value or a format, row by row. A test compares it with the text it expects.
//
//   sheet Sheet1 active
//   width A 20.7109375
//   A1 s "Name" fmt=@ fill=FFFF00 border=L:thin,T:medium,B:medium,R:thin
//   B2 n 12.5
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace testsupport {

// openpyxl is a Debian package, so it sits beside the system's interpreter.
inline constexpr const char* kPython = "/usr/bin/python3";

// Runs a python script with the arguments given and returns what it printed. Throws when
// the script fails, so that a test never compares against the output of a crash.
inline std::string RunPython(const std::filesystem::path& scratch, const std::string& script,
                             const std::string& args) {
  const std::filesystem::path file = scratch / "script.py";
  std::ofstream(file) << script;
  const std::string command = std::string(kPython) + " " + file.string() + " " + args + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  std::array<char, 4096> buffer{};
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
    out.append(buffer.data(), got);
  const int status = pclose(pipe.release());
  if (status != 0) throw std::runtime_error("python failed: " + out);
  return out;
}

inline constexpr const char* kDumpScript = R"PY(
import json, sys
import openpyxl
from openpyxl.utils import get_column_letter

wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print("sheet", ws.title, "active" if ws is wb.active else "")
    for letter, dim in sorted(ws.column_dimensions.items()):
        if dim.customWidth:
            print("width", letter, repr(dim.width))
    for row in ws.iter_rows():
        for c in row:
            if c.value is None and not c.has_style:
                continue
            parts = [c.coordinate]
            if c.value is None:
                parts.append("-")
            elif c.data_type == "n":
                parts += ["n", repr(float(c.value))]
            elif c.data_type == "b":
                parts += ["b", str(c.value)]
            else:
                parts += [c.data_type, json.dumps(c.value, ensure_ascii=False)]
            if c.number_format != "General":
                parts.append("fmt=" + c.number_format)
            if c.fill.fill_type == "solid":
                parts.append("fill=" + c.fill.fgColor.rgb[-6:])
            b = c.border
            sides = [(n, s.style) for n, s in
                     (("L", b.left), ("T", b.top), ("B", b.bottom), ("R", b.right)) if s.style]
            if sides:
                parts.append("border=" + ",".join(n + ":" + s for n, s in sides))
            print(" ".join(parts))
)PY";

inline std::string DumpXlsx(const std::filesystem::path& scratch,
                            const std::filesystem::path& xlsx) {
  return RunPython(scratch, kDumpScript, "'" + xlsx.string() + "'");
}

}  // namespace testsupport
