#pragma once

#include <cstddef>
#include <cstdint>

// The room both regular expression engines (on the decoded text and on the
// control's UTF-8) get. Deep repetition over a long text needs a large JIT
// stack: it is reserved at once but only takes memory as it is used. Runaway
// backtracking is cut short by the match limit, and the search then reports
// that the expression is too complex for the text.
namespace regexroom {

inline constexpr std::size_t JitStackStart = 32 * 1024;
inline constexpr std::size_t JitStackMax = 128 * 1024 * 1024;
inline constexpr std::uint32_t MatchLimit = 10'000'000;
// For the interpreter, when the pattern could not be compiled to machine code.
inline constexpr std::uint32_t HeapLimitKiB = 256 * 1024;

} // namespace regexroom
