#pragma once
// Helpers to write compressed segments by hand, token by token, in the tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/archive/tests/TestFiles.h"
#include "tools/rfa_writer/RfaWriter.h"

namespace quillon::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The opening literal run's count byte(s) for n literals (1..238: 17 + n; more: 0 + extension).
inline Bytes FirstRun(size_t n) {
    if (n <= 238) return {uint8_t(17 + n)};
    Bytes header = {0};
    size_t rest = n - 18;
    for (; rest > 255; rest -= 255) header.push_back(0);
    header.push_back(uint8_t(rest));
    return header;
}

// A segment that is n pattern literals (from pattern position start) and nothing else.
inline Bytes LiteralSegment(size_t n, size_t start = 0) { return Cat({FirstRun(n), Pattern(n, start), {17, 0, 0}}); }

inline const Bytes kEndMarker = {17, 0, 0};

// One segment written token by token beside the output it decodes to. It opens with a run of
// pattern literals, so that matches have bytes to copy; the literals of later runs go on with
// the pattern from there, so that they are fresh.
class TokenStream {
public:
    explicit TokenStream(size_t opening)
        : compressed_(Cat({FirstRun(opening), Pattern(opening)})), expected_(Pattern(opening)), fresh_(opening) {}

    // The token's bytes, then the len bytes it copies from dist back.
    void Token(std::initializer_list<uint8_t> bytes, size_t dist, size_t len) {
        compressed_.insert(compressed_.end(), bytes);
        for (size_t i = 0; i < len; ++i) expected_.push_back(expected_[expected_.size() - dist]);
    }
    // A match with no literals in its bits: with one distance byte (64..255: 3..8 bytes from up
    // to 2,048 back) or two (33..63: 3..33 bytes).
    void Match(size_t dist, size_t len, bool twoBytes) {
        const size_t d = dist - 1;
        if (twoBytes)
            Token({uint8_t(32 + len - 2), uint8_t((d & 63) << 2), uint8_t(d >> 6)}, dist, len);
        else
            Token({uint8_t(((len - 1) << 5) | ((d & 7) << 2)), uint8_t(d >> 3)}, dist, len);
    }
    // Token 32 with its length in one extra byte: 34..288 bytes.
    void LongMatch(size_t dist, size_t len) {
        const size_t d = dist - 1;
        Token({32, uint8_t(len - 33), uint8_t((d & 63) << 2), uint8_t(d >> 6)}, dist, len);
    }
    // n fresh literals after a match with none in its bits: 4..18 by one byte, 19..273 by a zero
    // byte and one extra byte.
    void Run(size_t n) {
        if (n <= 18)
            compressed_.push_back(uint8_t(n - 3));
        else
            compressed_.insert(compressed_.end(), {0, uint8_t(n - 18)});
        const Bytes literals = Pattern(n, fresh_);
        fresh_ += n;
        compressed_.insert(compressed_.end(), literals.begin(), literals.end());
        expected_.insert(expected_.end(), literals.begin(), literals.end());
    }

    // The segment, with its end marker.
    rfa_test::TestSegment Segment() const {
        return {Cat({compressed_, kEndMarker}), uint32_t(expected_.size())};
    }
    const Bytes& Expected() const { return expected_; }

private:
    Bytes compressed_;
    Bytes expected_;
    size_t fresh_;
};

}  // namespace quillon::test
