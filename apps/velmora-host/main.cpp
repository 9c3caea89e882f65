// velmora-host: the launcher stand-in's entry point (docs/host.md).
#include <iostream>
#include <string>
#include <vector>

#include "host.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return velmora::host::RunHost(args, std::cout, std::cerr);
}
