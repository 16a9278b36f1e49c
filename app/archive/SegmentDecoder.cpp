#include "app/archive/SegmentDecoder.h"

#include <cstring>
#include <type_traits>

namespace quillon {

namespace {

// The quick path takes the literal runs after tokens by a branch while they are rare, and by
// conditional moves while they come too often for the branch to be guessed: it turns to moves
// after kCloseRuns runs in a row each within about kTokensPerRun tokens of the one before (the
// branch does not count tokens: the tokens between two runs are close when they take fewer than
// kCloseRunBytes input bytes), and back after a group of kGroupTokens tokens with at most one
// run in kTokensPerRun.
constexpr size_t kTokensPerRun = 8;
constexpr size_t kCloseRuns = 8;
constexpr size_t kGroupTokens = 64;
constexpr size_t kCloseRunBytes = 28;

// A short match's unneeded second piece is read from this far before the match's start: only
// earlier output lies there, never bytes that its first piece has just stored (those would make
// the read wait for the store). The quick path takes a match only when that much output lies
// before it.
constexpr size_t kSecondPieceLookBack = 16;
// No distance goes past kMaxMatchDistance, so from this much output on no match (nor its second
// piece) can reach before the start.
constexpr size_t kFarFromStart = kMaxMatchDistance + kSecondPieceLookBack;

// Fixed-size copies compile to a few unaligned loads and stores.
inline void Copy8(uint8_t* to, const uint8_t* from) { std::memcpy(to, from, 8); }
inline void Copy16(uint8_t* to, const uint8_t* from) { std::memcpy(to, from, 16); }
// The same where the source may overlap the destination: all 16 bytes are read before any is
// written, as the one load and one store it compiles to do.
inline void Copy16Overlapping(uint8_t* to, const uint8_t* from) { std::memmove(to, from, 16); }

// Copies count bytes (at least 1) in 16-byte steps; may read and write up to 31 bytes beyond
// count. The first 32 take no branch: most runs that get here are no longer.
inline void WildCopy(uint8_t* to, const uint8_t* from, size_t count) {
    Copy16(to, from);
    Copy16(to + 16, from + 16);
    for (size_t i = 32; i < count; i += 16) Copy16(to + i, from + i);
}

// WildCopy for a run with 64 bytes readable and writable from its start: most runs that get
// here are at most 64 bytes, copied without a loop.
inline void CopyLongRun(uint8_t* to, const uint8_t* from, size_t count) {
    Copy16(to, from);
    Copy16(to + 16, from + 16);
    Copy16(to + 32, from + 32);
    Copy16(to + 48, from + 48);
    for (size_t i = 64; i < count; i += 16) Copy16(to + i, from + i);
}

// The first 8 bytes of a match whose period (dist) is under 8: 4 one at a time, then 4 copied
// from where the pattern has just been written out. Returns the smallest multiple of the
// period that is at least 8: from there back on, 8-byte copies repeat the pattern.
inline size_t StartShortPeriod(uint8_t* out, size_t dist) {
    static constexpr uint8_t kNextFour[8] = {0, 1, 2, 1, 0, 4, 4, 4};
    static constexpr uint8_t kStride[8] = {0, 8, 8, 9, 8, 10, 12, 14};
    const uint8_t* const from = out - dist;
    out[0] = from[0];
    out[1] = from[1];
    out[2] = from[2];
    out[3] = from[3];
    std::memcpy(out + 4, from + kNextFour[dist], 4);
    return kStride[dist];
}

// The first 40 bytes of a match whose period (dist) is under 8, with 8 bytes of output before it,
// built from those 8 bytes without reading back any byte just stored here (such a read waits
// for the store to complete): the period's bytes spread over a word by a multiply, each next
// word the one before turned on by 8 bytes (8 mod dist within the period). Bytes in memory
// order are the words' from their low end.
inline void CopyShortPeriod(uint8_t* out, size_t dist) {
    // For each period: copies of it 8 * dist bits apart, and how far a word turns.
    static constexpr uint64_t kSpread[8] = {0,
                                            0x0101010101010101,
                                            0x0001000100010001,
                                            0x0001000001000001,
                                            0x0000000100000001,
                                            0x0000010000000001,
                                            0x0001000000000001,
                                            0x0100000000000001};
    static constexpr uint8_t kTurn[8] = {0, 0, 0, 2, 0, 3, 2, 1};
    uint64_t before;
    std::memcpy(&before, out - 8, 8);
    uint64_t word = (before >> (8 * (8 - dist))) * kSpread[dist];
    const unsigned right = 8 * kTurn[dist];
    const unsigned left = 8 * unsigned(dist - kTurn[dist]);
    for (size_t i = 0; i < 40; i += 8) {
        std::memcpy(out + i, &word, 8);
        word = (word >> right) | (word << left);
    }
}

// Appends len bytes that start dist bytes back; when dist < len the last dist bytes repeat.
// May write up to 31 bytes beyond len.
inline void CopyMatch(uint8_t* out, size_t dist, size_t len) {
    const uint8_t* from = out - dist;
    if (dist >= 16) {
        Copy16(out, from);
        Copy16(out + 16, from + 16);
        for (size_t i = 32; i < len; i += 16) Copy16(out + i, from + i);
    } else if (dist >= 8) {
        Copy8(out, from);
        Copy8(out + 8, from + 8);
        Copy8(out + 16, from + 16);
        Copy8(out + 24, from + 24);
        for (size_t i = 32; i < len; i += 8) Copy8(out + i, from + i);
    } else {
        const size_t stride = StartShortPeriod(out, dist);
        for (size_t i = 8; i < len; i += 8) Copy8(out + i, out + i - stride);
    }
}

// CopyMatch for a match that may be long, with 96 bytes writable from its start: most long
// matches are at most 96 bytes, copied without a loop, whose exit would mostly be mispredicted.
inline void CopyLongMatch(uint8_t* out, size_t dist, size_t len) {
    if (dist < 16) return CopyMatch(out, dist, len);
    const uint8_t* const from = out - dist;
    Copy16(out, from);
    Copy16(out + 16, from + 16);
    Copy16(out + 32, from + 32);
    Copy16(out + 48, from + 48);
    Copy16(out + 64, from + 64);
    Copy16(out + 80, from + 80);
    for (size_t i = 96; i < len; i += 32) {
        Copy16(out + i, from + i);
        Copy16(out + i + 16, from + i + 16);
    }
}

// Reads a length continued in extra bytes: base + 255 for each zero byte + the first non-zero
// byte. Fails early once the length passes limit (the output still free), so it cannot overflow.
inline SegmentStatus ReadLengthExtension(const uint8_t*& ip, const uint8_t* end, size_t base, size_t limit,
                                         size_t& length) {
    size_t n = base;
    for (;;) {
        if (ip >= end) return SegmentStatus::InputOverrun;
        const uint8_t b = *ip++;
        if (b != 0) {
            length = n + b;
            return SegmentStatus::Ok;
        }
        n += 255;
        if (n > limit) return SegmentStatus::OutputOverrun;
    }
}

// The literal run that opens a segment. First byte 0: 18 + extension; 1..15: byte + 3;
// 16 and 17: no literals, the byte is the first token; 18..255: byte - 17.
inline SegmentStatus DecodeFirstLiteralRun(const uint8_t*& ip, const uint8_t* end, size_t limit, size_t& count) {
    if (ip >= end) return SegmentStatus::InputOverrun;
    const uint8_t b = *ip;
    if (b == 16 || b == 17) {
        count = 0;
        return SegmentStatus::Ok;
    }
    ++ip;
    if (b == 0) return ReadLengthExtension(ip, end, 18, limit, count);
    count = b < 16 ? b + 3u : b - 17u;
    return SegmentStatus::Ok;
}

// The literals after a match. count comes in as the low two bits of the token's last byte but
// one (the token, or the first distance byte): 1..3 literals. When they are 0, a byte 0..15 at
// ip starts a longer run (byte + 3; 0 gives 18 + extension) and any other byte is the next token.
// *ip is looked at before it is known to be in bounds (it is then padding); the caller's next
// token read rejects that case.
inline SegmentStatus DecodeTrailingLiterals(const uint8_t*& ip, const uint8_t* end, size_t limit, size_t& count) {
    if ((count | (*ip >> 4)) != 0) return SegmentStatus::Ok;
    if (ip >= end) return SegmentStatus::InputOverrun;
    const uint8_t b = *ip++;
    if (b == 0) return ReadLengthExtension(ip, end, 18, limit, count);
    count = b + 3u;
    return SegmentStatus::Ok;
}

// The tokens as the main loop takes them: the length, and the distance as
// (8 * v >> DistanceShift) + DistanceBase, where v is the distance byte after the token, or the
// two distance bytes after it, the first one low:
//   0..15 (one distance byte):   4 * byte + (t >> 2) + 1
//   64..255 (one distance byte): 8 * byte + ((t >> 2) & 7) + 1
//   33..63 (two distance bytes): (v >> 2) + 1
//   18..23, 25..31 (two bytes):  (v >> 2) + 16,384, or + 32,768 when bit 3 is set
// Tokens 0..15 read differently after a run of 4 or more literals: 2,048 further, 1 longer.
// Length 0 marks the rest: 16, 24 and 32, whose length goes on in further bytes (their entry
// holds only the distance base), and 17, which may be the end marker.
// A match is copied in two 16-byte pieces when it lies at least PieceDistance back: 8 for a match
// of at most 8 bytes, whose bytes past the 8th are not kept, else 16. Step is where the second
// piece is taken from, after its match's start: 16, or for a match of at most 16 bytes, whose
// copy needs only its first piece, kSecondPieceLookBack bytes before it (see the quick path).
// Eight bytes, so that an entry's address is one scaled index.
struct alignas(8) TTokenForm {
    uint16_t DistanceBase;
    uint8_t DistanceShift;
    uint8_t Length;
    int8_t Step;
    uint8_t PieceDistance;
};

struct TTokenForms {
    TTokenForm Form[256];
};

constexpr TTokenForm MakeTokenForm(uint16_t base, uint8_t shift, uint8_t length) {
    return {base, shift, length, int8_t(length > 16 ? 16 : -int(kSecondPieceLookBack)), uint8_t(length > 8 ? 16 : 8)};
}

constexpr TTokenForms MakeTokenForms(bool afterRun) {
    TTokenForms forms{};
    for (int t = 0; t < 256; ++t) {
        TTokenForm& form = forms.Form[t];
        if (t < 16)
            form = MakeTokenForm(uint16_t((t >> 2) + 1 + (afterRun ? 2048 : 0)), 1, uint8_t(afterRun ? 3 : 2));
        else if (t >= 64)
            form = MakeTokenForm(uint16_t(((t >> 2) & 7) + 1), 0, uint8_t((t >> 5) + 1));
        else if (t > 32)
            form = MakeTokenForm(1, 5, uint8_t((t & 31) + 2));
        else if (t == 32)
            form = MakeTokenForm(1, 0, 0);
        else if (t >= 16 && (t & 7) != 0 && t != 17)
            form = MakeTokenForm(uint16_t(16384 + ((t & 8) << 11)), 5, uint8_t((t & 7) + 2));
        else if (t >= 16)
            form = MakeTokenForm(uint16_t(16384 + ((t & 8) << 11)), 0, 0);
    }
    return forms;
}

// After short literals, and after a run: indexed by whether a run came before.
constexpr TTokenForms kForms[2] = {MakeTokenForms(false), MakeTokenForms(true)};
constexpr const TTokenForms& kFormsAfterShort = kForms[0];
constexpr const TTokenForms& kFormsAfterRun = kForms[1];

// For runs by moves, by the number of literals just copied (0..18): the next token's forms, and
// what the token adds to its group's count, which holds the tokens in its high half (counted
// up from 2^32 - kGroupTokens, so that the group's last token carries out of it) and the runs
// in its low half.
struct TAfterLiterals {
    const TTokenForms* Forms[19];
    uint64_t GroupStep[19];
};

constexpr uint64_t kGroupStart = uint64_t(0) - (uint64_t(kGroupTokens) << 32);

constexpr TAfterLiterals MakeAfterLiterals() {
    TAfterLiterals after{};
    for (size_t count = 0; count < 19; ++count) {
        after.Forms[count] = count >= 4 ? &kFormsAfterRun : &kFormsAfterShort;
        after.GroupStep[count] = (uint64_t(1) << 32) + (count >= 4 ? 1 : 0);
    }
    return after;
}

constexpr TAfterLiterals kAfterLiterals = MakeAfterLiterals();

// Where a token of the quick path ends, the literals after it and the next token's place, and
// its distance bits. Tokens 16..63 have two distance bytes, the others one.
struct TTokenEnd {
    const uint8_t* End;
    const uint8_t* Next;  // End + Count, or past the run when the step takes runs
    size_t Count;
    size_t DistanceBits;  // v of the token's form
    // By a branch: the four bytes that start the token, or the byte after for two distance
    // bytes. Their kRunTestBits (the two bits, and the high half of the byte after the token)
    // are zero when a run or a longer run follows.
    uint32_t RunWord;
};

constexpr uint32_t kRunTestBits = 0x00F00003;

inline uint32_t Load32(const uint8_t* from) {
    uint32_t value;
    std::memcpy(&value, from, 4);
    return value;
}

// For runs by a branch. By conditional moves (adc adds the carry of the form test to the end):
// the two kinds come in no predictable order, and a mispredicted branch on the way to the next
// token costs more than working out both. The next token's place is worked out for both kinds
// before the choice, so that it waits on the token byte for only a move after the test. The
// distance bits are picked by the same test rather than masked by the token's table entry: the
// match's copy, which waits on the distance, can then start before the entry arrives.
inline TTokenEnd FindTokenEnd(const uint8_t* ip, size_t t) {
    const size_t countTwo = ip[1] & 3;
    size_t count = t & 3;
    const uint8_t* end = ip;
    const uint8_t* next = ip + 2 + count;
    size_t bits = ip[1];
    uint16_t twoBits;
    std::memcpy(&twoBits, ip + 1, 2);
    uint32_t runWord = Load32(ip);
    const uint32_t runWordTwo = Load32(ip + 1);
#if defined(__GNUC__) && defined(__x86_64__)
    __asm__("cmp $48, %[k]\n\t"
            "cmovb %[countTwo], %[count]\n\t"
            "cmovb %[nextTwo], %[next]\n\t"
            "cmovb %[twoBits], %[bits]\n\t"
            "cmovb %[runWordTwo], %[runWord]\n\t"
            "adc $2, %[end]"
            : [count] "+r"(count), [end] "+r"(end), [next] "+r"(next), [bits] "+r"(bits), [runWord] "+r"(runWord)
            : [k] "r"(t - 16), [countTwo] "r"(countTwo), [nextTwo] "r"(ip + 3 + countTwo),
              [twoBits] "r"(size_t(twoBits)), [runWordTwo] "r"(runWordTwo)
            : "cc");
#else
    const size_t twoBytes = t - 16 < 48;
    const size_t mask = size_t(0) - twoBytes;
    count ^= (count ^ countTwo) & mask;
    bits ^= (bits ^ twoBits) & mask;
    runWord ^= (runWord ^ runWordTwo) & uint32_t(mask);
    end += 2 + twoBytes;
    next = end + count;
#endif
    return {end, next, count, bits, runWord};
}

// For runs by conditional moves: as FindTokenEnd, and a run of 4..18 literals after the token is
// taken as its literals (Count is then 4 or more). A longer run, whose byte is 0, gives Count
// 259, so that it goes the way of the rare runs of 17 and 18. Whether a run follows is worked
// out for both kinds of token from their bytes before the form test. Each candidate place is ip
// plus a constant, worked out while the bytes load, plus a byte: the next token's place then
// waits on the token's bytes for an add and a move after its own test and one after the form
// test (an address of three parts would take a cycle more). Count is not chosen alongside but
// found from the place chosen: past the token's end lie 0..3 literals, or the run's byte and
// its literals, or only the byte 0 of a longer run.
inline TTokenEnd FindTokenStep(const uint8_t* ip, size_t t) {
#if defined(__GNUC__) && defined(__x86_64__)
    const uint8_t* end = ip;
    const uint8_t* next;
    size_t count;
    size_t bits;
    size_t run, runNext, nextTwo;
    __asm__("lea 6(%[ip]), %[runNext]\n\t"
            "movzbl 2(%[ip]), %k[run]\n\t"
            "add %[run], %[runNext]\n\t"
            "lea 2(%[ip]), %[next]\n\t"
            "mov %[t], %[count]\n\t"
            "and $3, %[count]\n\t"
            "add %[count], %[next]\n\t"
            "testl %[runBits], (%[ip])\n\t"
            "cmovz %[runNext], %[next]\n\t"
            "lea 7(%[ip]), %[runNext]\n\t"
            "movzbl 3(%[ip]), %k[run]\n\t"
            "add %[run], %[runNext]\n\t"
            "lea 3(%[ip]), %[nextTwo]\n\t"
            "movzbl 1(%[ip]), %k[count]\n\t"
            "and $3, %k[count]\n\t"
            "add %[count], %[nextTwo]\n\t"
            "testl %[runBits], 1(%[ip])\n\t"
            "cmovz %[runNext], %[nextTwo]\n\t"
            "movzbl 1(%[ip]), %k[bits]\n\t"
            "movzwl 1(%[ip]), %k[run]\n\t"
            "lea -16(%[t]), %[runNext]\n\t"
            "cmp $48, %[runNext]\n\t"
            "cmovb %[nextTwo], %[next]\n\t"
            "cmovb %[run], %[bits]\n\t"
            "adc $2, %[end]\n\t"
            // next - end, less 1 when 5 or more (a run's byte); 4, a longer run, gives 259.
            "mov %[next], %[count]\n\t"
            "sub %[end], %[count]\n\t"
            "mov $260, %k[run]\n\t"
            "cmp $4, %[count]\n\t"
            "cmove %[run], %[count]\n\t"
            "adc $-1, %[count]"
            : [end] "+r"(end), [next] "=&r"(next), [count] "=&r"(count), [bits] "=&r"(bits), [run] "=&r"(run),
              [runNext] "=&r"(runNext), [nextTwo] "=&r"(nextTwo)
            : [ip] "r"(ip), [t] "r"(t), [runBits] "i"(kRunTestBits)
            : "cc");
    return {end, next, count, bits, 0};
#else
    size_t count = t & 3;
    const uint8_t* next = ip + 2 + count;
    if ((Load32(ip) & kRunTestBits) == 0) {
        count = uint8_t(ip[2] - 1) + 4u;
        next = ip + 6 + ip[2];
    }
    size_t countTwo = ip[1] & 3;
    const uint8_t* nextTwo = ip + 3 + countTwo;
    if ((Load32(ip + 1) & kRunTestBits) == 0) {
        countTwo = uint8_t(ip[3] - 1) + 4u;
        nextTwo = ip + 7 + ip[3];
    }
    if (t - 16 < 48) return {ip + 3, nextTwo, countTwo, size_t(ip[1]) | size_t(ip[2]) << 8, 0};
    return {ip + 2, next, count, ip[1], 0};
#endif
}

}  // namespace

const char* DescribeSegmentStatus(SegmentStatus status) {
    switch (status) {
        case SegmentStatus::Ok: return "no error";
        case SegmentStatus::InputOverrun: return "its compressed data ends before the end marker";
        case SegmentStatus::OutputOverrun: return "it decodes to more bytes than its stated size";
        case SegmentStatus::OutputUnderrun: return "it decodes to fewer bytes than its stated size";
        case SegmentStatus::DistanceTooFar: return "a match refers back before the start of the entry";
    }
    return "unknown error";
}

SegmentStatus DecodeSegment(const uint8_t* in, size_t inSize, uint8_t* out, size_t outSize, size_t history) {
    const uint8_t* ip = in;
    const uint8_t* const inEnd = in + inSize;
    uint8_t* op = out;
    uint8_t* const outEnd = out + outSize;
    const uint8_t* const outStart = out - history;
    // Before these, a token without a length extension (or with one that leaves the match within
    // outFast) and up to 18 literals after it can neither read past the input nor write past the
    // output, so the loop takes them without those checks; everything else goes through the
    // checked path below.
    const uint8_t* const inFast = inSize > 32 ? inEnd - 32 : in;
    uint8_t* const outFast = outSize > 64 ? outEnd - 64 : out;

    // The literals copied just before the current token; once a token's bytes are read, the
    // two bits that give the literals after it.
    size_t count = 0;
    SegmentStatus status = DecodeFirstLiteralRun(ip, inEnd, outSize, count);
    if (status != SegmentStatus::Ok) return status;
    if (count > size_t(inEnd - ip)) return SegmentStatus::InputOverrun;
    if (count > size_t(outEnd - op)) return SegmentStatus::OutputOverrun;
    if (count != 0) WildCopy(op, ip, count);
    op += count;
    ip += count;

    const TTokenForms* forms = count >= 4 ? &kFormsAfterRun : &kFormsAfterShort;
    bool runsByMoves = false;
    bool carefulToken = false;            // the quick path stopped at a token for the careful path
    size_t closeRuns = 0;                 // by a branch: the current row of close runs
    const uint8_t* lastRunEnd = in;       // by a branch: where the tokens after the last run began
    // The quick path: takes tokens while ip is before inFast and op before its limit, or stops at
    // a token for the careful path or to change how it takes runs. It comes in four copies: for
    // the two ways to take literal runs, and for output near its start or past the farthest
    // distance from it, where no match can reach before the start. Near the start, its limit is
    // where the output passes that distance, so that the rest is taken without the check.
    const auto takeQuickTokens = [&](auto byMoves, auto farFromStart) __attribute__((always_inline)) -> SegmentStatus {
        const uint8_t* const opLimit = decltype(farFromStart)::value || size_t(outFast - outStart) <= kFarFromStart
                                           ? outFast
                                           : outStart + kFarFromStart;
        // By moves: the tokens and runs of the current group so far (see TAfterLiterals).
        uint64_t group = kGroupStart;
        do {
            if (ip >= inFast) break;
            size_t len;
            size_t dist;
            // Its end, the literals after it and the next token's place are worked out from
            // the token's bytes alone, and the run check from the byte after it, so the next
            // token's place is known a few cycles after this one's bytes arrive.
            const size_t t = ip[0];
            const TTokenForm& form = forms->Form[t];
            len = form.Length;
            TTokenEnd end;
            if (__builtin_expect(len != 0, 1)) {
                if constexpr (decltype(byMoves)::value) {
                    end = FindTokenStep(ip, t);
                } else {
                    end = FindTokenEnd(ip, t);
                }
                dist = ((end.DistanceBits << 3) >> form.DistanceShift) + form.DistanceBase;
                // As addresses: dist is at most 49,151 here, and no buffer lies that close to 0.
                // The careful path tells whether a match too near the start is within it.
                if (!decltype(farFromStart)::value &&
                    uintptr_t(op) - dist < uintptr_t(outStart) + kSecondPieceLookBack) {
                    carefulToken = true;
                    return SegmentStatus::Ok;
                }
                // len is at most 33 here.
                const uint8_t* const from = op - dist;
                if (__builtin_expect(dist >= form.PieceDistance, 1)) {
                    // The second piece is written either way, but a match of at most 16 bytes
                    // takes it from before its start: from further on, a match less than 32
                    // bytes back would read bytes just stored, partly covered by a store, which
                    // the processor waits for.
                    // A match 8..15 back overlaps its first piece, whose bytes past the 8th it
                    // does not keep.
                    Copy16Overlapping(op, from);
                    Copy16(op + 16, from + form.Step);
                    if (len > 32) Copy8(op + 32, from + 32);
                } else if (dist >= 8) {
                    // 9 bytes or more, 8..15 back: in 8-byte pieces, each repeating bytes
                    // already in place.
                    Copy8(op, from);
                    Copy8(op + 8, from + 8);
                    Copy8(op + 16, from + 16);
                    Copy8(op + 24, from + 24);
                    if (len > 32) Copy8(op + 32, from + 32);
                } else {
                    // At least kSecondPieceLookBack bytes of output lie before op here.
                    CopyShortPeriod(op, dist);
                }
            } else {
                // 16, 24 and 32, whose length goes on in further bytes, and 17 (the end
                // marker, or a match 16,384 back). Taken here: a length in one byte, when the
                // match leaves the output's margin; the careful path takes the rest.
                const size_t extra = ip[1];
                len = extra + 9 + (t >> 5) * 24;
                if (t == 17 || extra == 0 || len > size_t(outFast - op)) {
                    carefulToken = true;
                    return SegmentStatus::Ok;
                }
                const size_t d0 = ip[2];
                dist = (size_t(ip[3]) << 6) + (d0 >> 2) + form.DistanceBase;
                if (dist > size_t(op - outStart)) return SegmentStatus::DistanceTooFar;
                const size_t after = ip[4];
                end = {ip + 4, ip + 4 + (d0 & 3), d0 & 3, 0, uint32_t(d0 | after << 16)};
                if (decltype(byMoves)::value && (d0 & 3) == 0 && after < 16) {
                    end.Next = ip + 8 + after;
                    end.Count = uint8_t(after - 1) + 4u;  // as FindTokenStep gives it
                }
                CopyLongMatch(op, dist, len);
            }
            count = end.Count;
            const uint8_t* const tokenEnd = end.End;
            op += len;
            if constexpr (decltype(byMoves)::value) {
                if (__builtin_expect(count <= 18, 1)) {
                    const uint8_t* const from = end.Next - count;
                    Copy16(op, from);
                    // Runs of 17 and 18 are rare enough for a branch.
                    if (count > 16) Copy16(op + 16, from + 16);
                    op += count;
                    ip = end.Next;
                    forms = kAfterLiterals.Forms[count];
                    if (__builtin_add_overflow(group, kAfterLiterals.GroupStep[count], &group)) {
                        // The group's last token: back to the branch unless runs were close.
                        if (uint32_t(group) * kTokensPerRun <= kGroupTokens) {
                            runsByMoves = false;
                            return SegmentStatus::Ok;
                        }
                        group = kGroupStart;
                    }
                    continue;
                }
            } else if (__builtin_expect((end.RunWord & kRunTestBits) != 0, 1)) {
                // 0..3 literals; the next token follows.
                std::memcpy(op, tokenEnd, 4);
                op += count;
                ip = end.Next;
                forms = &kFormsAfterShort;
                continue;
            } else if (const size_t after = *tokenEnd; after != 0) {
                count = after + 3;
                Copy16(op, tokenEnd + 1);
                if (count > 16) Copy16(op + 16, tokenEnd + 17);
                op += count;
                ip = tokenEnd + 1 + count;
                forms = &kFormsAfterRun;
                // Without a branch: whether runs are close is what no branch could guess here.
                // How far the tokens between them reach stands in for how many they are.
                closeRuns = (closeRuns + 1) & (size_t(0) - size_t(size_t(tokenEnd - lastRunEnd) < kCloseRunBytes));
                lastRunEnd = ip;
                if (closeRuns == kCloseRuns) {
                    closeRuns = 0;
                    runsByMoves = true;
                    return SegmentStatus::Ok;
                }
                continue;
            }
            ip = tokenEnd + 1;
            forms = &kFormsAfterRun;
            // A longer run.
            status = ReadLengthExtension(ip, inEnd, 18, size_t(outEnd - op), count);
            if (status != SegmentStatus::Ok) return status;
            if (count > size_t(inEnd - ip)) return SegmentStatus::InputOverrun;
            if (count > size_t(outEnd - op)) return SegmentStatus::OutputOverrun;
            // op is at most 32 bytes past outFast here, so 64 bytes from it are writable.
            if (size_t(inEnd - ip) >= 32) {
                CopyLongRun(op, ip, count);
            } else {
                WildCopy(op, ip, count);
            }
            op += count;
            ip += count;
        } while (op < opLimit);
        return SegmentStatus::Ok;
    };
    for (;;) {
        size_t len;
        size_t dist;
        if (ip < inFast && op < outFast) {
            // op only grows: once far from the start, it stays so.
            const bool farFromStart = size_t(op - outStart) >= kFarFromStart;
            if (runsByMoves) {
                status = farFromStart ? takeQuickTokens(std::true_type(), std::true_type())
                                      : takeQuickTokens(std::true_type(), std::false_type());
            } else {
                status = farFromStart ? takeQuickTokens(std::false_type(), std::true_type())
                                      : takeQuickTokens(std::false_type(), std::false_type());
            }
            if (status != SegmentStatus::Ok) return status;
            if (!carefulToken) continue;
            carefulToken = false;
        }

        // Every other token, and any token near the ends, with all checks. ip and op may stand
        // up to 3 bytes past their ends after the short literal copy at the bottom; the checks
        // at the top of the next pass catch that before anything read there is used.
        if (ip >= inEnd) return SegmentStatus::InputOverrun;
        const size_t t = *ip++;
        if (t > 32) {
            // The two commonest tokens, 64..255 (1 distance byte) and 33..63 (2 distance
            // bytes), decoded without branches: mispredicted branches dominate the cost here.
            const size_t isShort = t >= 64 ? ~size_t(0) : 0;
            const size_t b0 = ip[0];
            const size_t b1 = ip[1];
            len = (((t >> 5) + 1) & isShort) | (((t & 31) + 2) & ~isShort);
            dist = ((((b0 << 3) + ((t >> 2) & 7)) & isShort) | (((b1 << 6) + (b0 >> 2)) & ~isShort)) + 1;
            ip += 2 + isShort;  // + ~0 is - 1
            count = ((t & isShort) | (b0 & ~isShort)) & 3;
        } else if (t < 16) {
            // Only reached right after literals: after 1..3 of them a 2-byte match within
            // 1,024 bytes, after a longer run a 3-byte match 2,049..3,072 bytes back.
            const size_t afterRun = count >= 4;
            len = 2 + afterRun;
            dist = 1 + (afterRun << 11) + (size_t(ip[0]) << 2) + (t >> 2);
            ip += 1;
            count = t & 3;
        } else {
            if (op > outEnd) return SegmentStatus::OutputOverrun;
            const size_t outLeft = size_t(outEnd - op);
            if (t == 32) {
                status = ReadLengthExtension(ip, inEnd, 33, outLeft, len);
                if (status != SegmentStatus::Ok) return status;
                if (inEnd - ip < 2) return SegmentStatus::InputOverrun;
                dist = (size_t(ip[1]) << 6) + (ip[0] >> 2) + 1;
                count = ip[0] & 3;
                ip += 2;
            } else {
                if (inEnd - ip < 2) return SegmentStatus::InputOverrun;
                if (t == 17 && ip[0] == 0 && ip[1] == 0)
                    return outLeft == 0 ? SegmentStatus::Ok : SegmentStatus::OutputUnderrun;
                len = t & 7;
                if (len == 0) {
                    status = ReadLengthExtension(ip, inEnd, 9, outLeft, len);
                    if (status != SegmentStatus::Ok) return status;
                    if (inEnd - ip < 2) return SegmentStatus::InputOverrun;
                } else {
                    len += 2;
                }
                // Bit 3 of the token adds 16,384: distances 16,384..32,767 or 32,768..49,151.
                dist = (size_t(ip[1]) << 6) + (ip[0] >> 2) + 16384 + ((t & 8) << 11);
                count = ip[0] & 3;
                ip += 2;
            }
        }
        if (ip > inEnd) return SegmentStatus::InputOverrun;
        if (ptrdiff_t(len) > outEnd - op) return SegmentStatus::OutputOverrun;
        if (dist > size_t(op - outStart)) return SegmentStatus::DistanceTooFar;
        if (op < outFast) {
            CopyLongMatch(op, dist, len);
        } else {
            CopyMatch(op, dist, len);
        }
        op += len;

        status = DecodeTrailingLiterals(ip, inEnd, size_t(outEnd - op), count);
        if (status != SegmentStatus::Ok) return status;
        if (count <= 3) {
            // Copied 4 at a time; checked at the top of the next pass (see above).
            std::memcpy(op, ip, 4);
        } else {
            if (count > size_t(inEnd - ip)) return SegmentStatus::InputOverrun;
            if (count > size_t(outEnd - op)) return SegmentStatus::OutputOverrun;
            WildCopy(op, ip, count);
        }
        op += count;
        ip += count;
        forms = count >= 4 ? &kFormsAfterRun : &kFormsAfterShort;
    }
}

}  // namespace quillon
