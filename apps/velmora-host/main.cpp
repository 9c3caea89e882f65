// velmora-host: the launcher stand-in's entry point (docs/host.md).
#include <iostream>
#include <string>
#include <vector>

#include "host.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Every line reaches the pipe or terminal as soon as it is written.
  velmora::host::LineFlushingBuffer outBuffer(std::cout.rdbuf()), errBuffer(std::cerr.rdbuf());
  std::ostream out(&outBuffer), err(&errBuffer);
  const int status = velmora::host::RunHost(args, out, err);
  out.flush();
  err.flush();
  return status;
}
