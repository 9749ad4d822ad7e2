#pragma once

#include <string>
#include <string_view>

namespace veldra::host {

/// The text with three asterisks in place of every password that stands in it: that of an address
/// such as https://user:password@server, and the value of an option such as --password or
/// --http-password.
std::string withoutSecrets(std::string_view text);

/// Whether `withoutSecrets` would find one.
bool holdsSecret(std::string_view text);

}  // namespace veldra::host
