// A graph walked depth first, without recursion, for the first cycle or over-long chain in it:
// the kernel follows STEP references and assemblies recursively, for ever round a cycle and out
// of stack down a long chain, so both are found before it reads them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace simcad::geom {

struct ChainFault {
  bool cycle = false;  // a node reached again while its own edges were walked; else a chain too deep
  size_t node = 0;     // the node whose edge closes the cycle, or whose chain is too deep
  size_t next = 0;     // for a cycle, the node that edge leads to (`node` itself for an edge to itself)
};

// Walks from each of the nodes 0 .. count - 1 in turn, depth first along edges(node) (a range of
// node numbers below count, below 2^32); nullopt when no node is reached again while its own edges
// are walked and no chain of edges from a node passes more than maxDepth nodes, itself included.
// Each node is walked once; besides the graph it keeps 5 bytes a node and 16 a level of the walk.
template <class Edges>
std::optional<ChainFault> FirstChainFault(size_t count, Edges edges, uint32_t maxDepth) {
  enum : uint8_t { kNew, kOpen, kDone };
  std::vector<uint8_t> state(count, kNew);
  std::vector<uint32_t> depth(count, 0);  // the longest chain from a node done
  struct Frame {
    uint32_t node;
    uint32_t deepest;  // the deepest chain of those followed
    size_t next;       // the next of its edges to follow
  };
  std::vector<Frame> stack;
  for (size_t root = 0; root < count; ++root) {
    if (state[root] != kNew) continue;
    state[root] = kOpen;
    stack.push_back({static_cast<uint32_t>(root), 0, 0});
    while (!stack.empty()) {
      Frame& top = stack.back();
      const auto& below = edges(size_t{top.node});
      if (top.next == below.size()) {
        const uint32_t done = top.node;
        state[done] = kDone;
        depth[done] = top.deepest + 1;
        if (depth[done] > maxDepth) return ChainFault{false, done, done};
        stack.pop_back();
        if (!stack.empty()) stack.back().deepest = std::max(stack.back().deepest, depth[done]);
        continue;
      }
      const auto next = static_cast<uint32_t>(below[top.next++]);
      switch (state[next]) {
        case kNew:
          state[next] = kOpen;
          stack.push_back({next, 0, 0});
          break;
        case kOpen: return ChainFault{true, top.node, next};
        case kDone: top.deepest = std::max(top.deepest, depth[next]); break;
      }
    }
  }
  return std::nullopt;
}

}  // namespace simcad::geom
