/*
 * Turns a plain password into the salted MD5 crypt that the protection tags store, and reads and
 * writes the bodies that hold it. Reading fills Hash alone, so a loaded tag is written back from
 * its stored crypt and needs no random source.
 */
#include "swf/tags/SWFProtect.h"

#include "base/PasswordCrypt.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"

namespace brv {

namespace {

constexpr std::string_view kMagic = "$1$";
constexpr std::string_view kSaltAlphabet =
    "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t kTagSalt = 2;

}  // namespace

std::string CryptPassword(std::string_view password, std::string_view salt,
                          const TSaltRandom& random) {
    // With the prefix gone, a salt of "$1$abcd" is cut to "ab" below.
    if (salt.starts_with(kMagic)) {
        salt.remove_prefix(kMagic.size());
    }
    std::string kept(salt.substr(0, kTagSalt));
    if (kept.size() < kTagSalt) {
        if (!random) {
            throw SwfError("a password crypt needs a random source for its salt");
        }
        // A salt of one character is dropped, not topped up: both characters are drawn anew.
        kept.clear();
        for (size_t i = 0; i < kTagSalt; ++i) {
            // The alphabet has 64 characters, so the remainder is the low six bits of the draw.
            kept += kSaltAlphabet[random() % kSaltAlphabet.size()];
        }
    }
    return Md5Crypt(password, kept);
}

void TSWFProtect::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

int TSWFProtect::MinVersion() const {
    return Password.empty() && Hash.empty() ? 2 : 5;
}

void TSWFProtect::ReadFromStream(TBitsEngine& be) {
    Password.clear();
    Hash.clear();
    if (be.Remaining() > 0) {
        be.Skip(2);
        Hash = be.ReadStringLen(be.Remaining());
    }
}

void TSWFProtect::WriteTagBody(TBitsEngine& be) {
    if (Password.empty() && Hash.empty()) {
        return;
    }
    be.WriteWord(0);
    if (!Password.empty()) {
        // The empty salt forces the random branch of CryptPassword, so a Password without Random
        // ends in a SwfError.
        Hash = CryptPassword(Password, "", Random);
    }
    if (!Hash.empty()) {
        be.WriteString(Hash);
    }
}

std::string TSWFProtect::Summary() const {
    return Hash.empty() ? "no password" : Hash;
}

}  // namespace brv
