// ModulHUK: the wheel hook, one previous procedure per hooked window.
#include "controls/modul_huk.h"

#include <iterator>
#include <map>

#include "platform/flexgrid/grid.h"
#include "platform/forms/runtime.h"
#include "platform/runtime/error.h"

namespace velmora {

struct ModulHUK::State {
  forms::Runtime* runtime = nullptr;
  win::WNDPROC address = 0;  // MouseWheelWindowProc's, registered at the first hook
  std::map<win::HWND, win::WNDPROC> previous;

  win::LRESULT Procedure(win::HWND hWnd, uint32_t msg, win::WPARAM wParam, win::LPARAM lParam) {
    win::WindowManager& windows = runtime->Windows();
    if (msg != win::WM_MOUSEWHEEL) {
      auto found = previous.find(hWnd);
      if (found == previous.end()) return windows.DefWindowProc(hWnd, msg, wParam, lParam);
      return windows.CallWindowProc(found->second, hWnd, msg, wParam, lParam);
    }
    // The sign of wParam read as a signed 32-bit number; the wheel delta's size is not used.
    auto signedParam = static_cast<int32_t>(static_cast<uint32_t>(wParam));
    int32_t d = signedParam < 0 ? -1 : (signedParam > 0 ? 1 : 0);
    // A failure (no focused control, one without TopRow and Rows, a refused TopRow) ends the
    // handling with nothing changed.
    runtime::Guard([&] {
      auto* grid = dynamic_cast<flexgrid::Grid*>(runtime->ActiveControl());
      if (grid == nullptr) return;
      int32_t t = grid->TopRow();
      if ((d == 1 && t == 1) || (d == -1 && t == grid->Rows() - 1)) return;
      grid->SetTopRow(t - d);
    });
    return 0;
  }
};

ModulHUK::ModulHUK(forms::Runtime& runtime) : state_(std::make_shared<State>()) {
  state_->runtime = &runtime;
}

void ModulHUK::HookMouseWheel(win::HWND hWnd) {
  win::WindowManager& windows = state_->runtime->Windows();
  // Handles are not reused, so entries of destroyed windows only take room.
  for (auto it = state_->previous.begin(); it != state_->previous.end();) {
    it = windows.IsWindow(it->first) ? std::next(it) : state_->previous.erase(it);
  }
  if (state_->previous.count(hWnd) != 0 || !windows.IsWindow(hWnd)) return;
  if (state_->address == 0) {
    state_->address = windows.AddressOf(
        [state = state_](win::HWND window, uint32_t msg, win::WPARAM wParam, win::LPARAM lParam) {
          return state->Procedure(window, msg, wParam, lParam);
        });
  }
  win::WNDPROC previous = windows.SetWindowLong(hWnd, win::GWL_WNDPROC, state_->address);
  if (previous != 0) state_->previous[hWnd] = previous;
}

win::LRESULT ModulHUK::MouseWheelWindowProc(win::HWND hWnd, uint32_t msg, win::WPARAM wParam,
                                            win::LPARAM lParam) {
  return state_->Procedure(hWnd, msg, wParam, lParam);
}

win::WNDPROC ModulHUK::PrevWndProc(win::HWND hWnd) const {
  auto found = state_->previous.find(hWnd);
  return found == state_->previous.end() ? 0 : found->second;
}

}  // namespace velmora
