/*
 * Makes and checks Argon2id password strings with libsodium: ProtectPassword hashes a password
 * into a string that carries its own parameters, IsProtectedPassword tests that string's prefix,
 * and PasswordMatches verifies typed text against it. Both hashing calls first make sure the
 * library has been initialised once.
 */
#include "shell/users/presenters/password_hash.h"

#include <sodium.h>

#include <QByteArray>

namespace quorvan {

namespace {

bool SodiumReady() {
    // Initialised once per process, on first use; a failed initialisation is remembered, and both
    // calls fail from then on.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

QString ProtectPassword(const QString& password, PasswordCost cost) {
    if (!SodiumReady()) return QString();
    const bool interactive = cost == PasswordCost::kInteractive;
    const unsigned long long opslimit =
        interactive ? crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE : crypto_pwhash_argon2id_OPSLIMIT_MIN;
    const size_t memlimit =
        interactive ? crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE : crypto_pwhash_argon2id_MEMLIMIT_MIN;
    QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int result =
        crypto_pwhash_str_alg(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), opslimit,
                              memlimit, crypto_pwhash_ALG_ARGON2ID13);
    // The UTF-8 copy of the password is wiped before returning, whether the hash succeeded or not.
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    if (result != 0) return QString();
    // The encoded hash string is ASCII, so converting it from Latin-1 keeps it exact.
    return QString::fromLatin1(out);
}

bool IsProtectedPassword(const QString& stored) {
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

bool PasswordMatches(const QString& stored, const QString& typed) {
    // A stored value that is no protected form (a damaged or planted store) matches nothing: passwords
    // are never compared in clear.
    if (!IsProtectedPassword(stored)) return false;
    if (!SodiumReady()) return false;
    const QByteArray hash = stored.toLatin1();
    QByteArray utf8 = typed.toUtf8();
    const bool matches = crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                                  static_cast<unsigned long long>(utf8.size())) == 0;
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    return matches;
}

}  // namespace quorvan
