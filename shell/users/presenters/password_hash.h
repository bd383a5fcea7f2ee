#pragma once
// Passwords are kept only in a protected form: a salted Argon2id hash (libsodium's crypto_pwhash_str),
// the text "$argon2id$v=19$m=...,t=...,p=...$salt$hash" that carries its own parameters. A stored value
// without that prefix is a password kept by an earlier users file in clear; it is compared unchanged.

#include <QString>

namespace quorvan {

// What one hash costs. The program uses kInteractive (about 0.1 s and 64 MB per hash); kMinimum is the
// smallest the function allows, for tests.
enum class PasswordCost { kInteractive, kMinimum };

// The protected form of the password; empty when the hash could not be made (out of memory).
QString ProtectPassword(const QString& password, PasswordCost cost = PasswordCost::kInteractive);

// True when the stored value is in the protected form.
bool IsProtectedPassword(const QString& stored);

// True when the typed password is the one stored, checked against its protected form. A stored value
// that is no protected form never matches.
bool PasswordMatches(const QString& stored, const QString& typed);

}  // namespace quorvan
