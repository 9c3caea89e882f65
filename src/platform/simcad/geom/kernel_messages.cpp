// The kernel's messages, kept from the terminal. Its default messenger prints them to the standard
// output, coloured with terminal escapes and quoting the files it reads, past the escaping that
// the host gives untrusted text; every failure the system reports comes back as a status instead,
// with the kernel's message made printable first.
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <mutex>
#include <string>

#include "platform/simcad/geom/shape_impl.h"

namespace simcad::geom {

void QuietKernel() {
  static std::once_flag once;
  std::call_once(once, [] { Message::DefaultMessenger()->ChangePrinters().Clear(); });
}

std::string KernelMessage(const char* message) {
  std::string out;
  for (const char* c = message; c != nullptr && *c != '\0' && out.size() < 200; ++c) {
    out += (*c >= 0x20 && *c < 0x7f) ? *c : '?';
  }
  return out;
}

}  // namespace simcad::geom
