/*
 * Derives "$1$" password strings. The password and the trimmed salt are mixed into a first digest,
 * which is hashed over and over with both and then encoded as text. CryptPassword settles on a
 * two-character salt first. Given a string it made earlier as the salt, it finds the same two
 * characters again, so the same password yields the same string.
 */
#include "swf/tags/Md5Crypt.h"

#include <algorithm>

#include "swf/SwfError.h"
#include "swf/tags/Md5.h"

namespace brv {

namespace {

constexpr std::string_view kMagic = "$1$";
constexpr std::string_view kAlphabet =
    "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t kMaxSalt = 8;
constexpr size_t kTagSalt = 2;
constexpr int kRounds = 1000;

std::string_view WithoutMagic(std::string_view salt) {
    if (salt.starts_with(kMagic)) {
        salt.remove_prefix(kMagic.size());
    }
    return salt;
}

std::string_view DigestText(const TMd5Digest& digest, size_t length) {
    // Only a view: the digest must outlive it.
    return {reinterpret_cast<const char*>(digest.data()), length};
}

// The digest that seeds the rounds.
TMd5Digest InitialDigest(std::string_view password, std::string_view salt) {
    TMd5 alternate;
    alternate.Update(password);
    alternate.Update(salt);
    alternate.Update(password);
    const TMd5Digest alt = alternate.Final();

    TMd5 md5;
    md5.Update(password);
    md5.Update(kMagic);
    md5.Update(salt);
    // Takes as many digest bytes as the password is long: 20 characters take 16, then 4.
    for (size_t left = password.size(); left > 0; left -= std::min<size_t>(left, 16)) {
        md5.Update(DigestText(alt, std::min<size_t>(left, 16)));
    }
    // Walks the bits of the length, lowest first: length 5 (101) adds a zero byte, the first
    // character and a zero byte.
    for (size_t bits = password.size(); bits != 0; bits >>= 1) {
        md5.Update((bits & 1) != 0 ? std::string_view("\0", 1) : password.substr(0, 1));
    }
    return md5.Final();
}

TMd5Digest Rounds(TMd5Digest digest, std::string_view password, std::string_view salt) {
    // Views the parameter itself, so assigning `digest` at the end of each round also renews
    // `text` for the next one.
    const std::string_view text = DigestText(digest, 16);
    for (int i = 0; i < kRounds; ++i) {
        TMd5 md5;
        // Round 0 hashes digest and password; round 1 hashes password, salt, password and digest.
        md5.Update(i % 2 != 0 ? password : text);
        if (i % 3 != 0) {
            md5.Update(salt);
        }
        if (i % 7 != 0) {
            md5.Update(password);
        }
        md5.Update(i % 2 != 0 ? text : password);
        digest = md5.Final();
    }
    return digest;
}

// Three digest bytes as 4 alphabet characters (or fewer for the last group), lowest 6 bits first.
void AppendBase64(std::string& out, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        out += kAlphabet[value & 0x3F];
        value >>= 6;
    }
}

std::string Encode(const TMd5Digest& d) {
    // Byte 11 is in no group; it goes last as 2 characters, which makes 5 * 4 + 2 = 22.
    static constexpr int kGroups[5][3] = {
        {0, 6, 12}, {1, 7, 13}, {2, 8, 14}, {3, 9, 15}, {4, 10, 5}};
    std::string out;
    for (const auto& g : kGroups) {
        AppendBase64(out, uint32_t{d[g[0]]} << 16 | uint32_t{d[g[1]]} << 8 | d[g[2]], 4);
    }
    AppendBase64(out, d[11], 2);
    return out;
}

}  // namespace

std::string Md5Crypt(std::string_view password, std::string_view salt) {
    salt = WithoutMagic(salt);
    // Without a '$', find gives npos and the limit of 8 applies; "ab$xyz" leaves "ab".
    salt = salt.substr(0, std::min(salt.find('$'), kMaxSalt));
    const TMd5Digest digest = Rounds(InitialDigest(password, salt), password, salt);
    return std::string(kMagic) + std::string(salt) + "$" + Encode(digest);
}

std::string CryptPassword(std::string_view password, std::string_view salt,
                          const TSaltRandom& random) {
    std::string kept(WithoutMagic(salt).substr(0, kTagSalt));
    if (kept.size() < kTagSalt) {
        // The source matters only when the given salt is too short.
        if (!random) {
            throw SwfError("a password crypt needs a random source for its salt");
        }
        // A single given character is dropped, not padded.
        kept.clear();
        for (size_t i = 0; i < kTagSalt; ++i) {
            // The 64 characters divide the 32-bit range evenly, so the remainder favours none of
            // them.
            kept += kAlphabet[random() % kAlphabet.size()];
        }
    }
    return Md5Crypt(password, kept);
}

}  // namespace brv
