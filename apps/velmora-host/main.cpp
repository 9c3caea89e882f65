// velmora-host: the launcher stand-in's entry point (docs/host.md).
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "host.h"

namespace {

// Passes text on to a stream buffer and flushes it at the end of every line, so that output
// piped to another program is never held back or lost when the run ends abnormally.
class LineFlushingBuffer : public std::streambuf {
 public:
  explicit LineFlushingBuffer(std::streambuf* target) : target_(target) {}

 protected:
  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return sync() == 0 ? 0 : traits_type::eof();
    if (traits_type::eq_int_type(target_->sputc(traits_type::to_char_type(ch)), traits_type::eof())) {
      return traits_type::eof();
    }
    if (traits_type::to_char_type(ch) == '\n' && sync() != 0) return traits_type::eof();
    return ch;
  }
  int sync() override { return target_->pubsync(); }

 private:
  std::streambuf* target_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  LineFlushingBuffer outBuffer(std::cout.rdbuf()), errBuffer(std::cerr.rdbuf());
  std::ostream out(&outBuffer), err(&errBuffer);
  const int status = velmora::host::RunHost(args, out, err);
  out.flush();
  err.flush();
  return status;
}
