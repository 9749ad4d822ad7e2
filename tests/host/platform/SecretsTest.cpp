#include "host/platform/Secrets.h"

#include <gtest/gtest.h>

namespace veldra::host {
namespace {

TEST(Secrets, PasswordsOfAddressesAndOptionsAreMasked) {
  struct Row {
    const char* text;
    const char* shown;
  };
  const Row rows[] = {
      {"svn ls https://bob:s3:c@ret@host/x -q", "svn ls https://bob:***@host/x -q"},
      {"\"https://bob:a@h\" 'ssh://x:b@h/p:q@r'", "\"https://bob:***@h\" 'ssh://x:***@h/p:q@r'"},
      {"cvs -d :pserver:bob:pw@host:/cvs co", "cvs -d :pserver:bob:***@host:/cvs co"},
      {"--password s3cret -x", "--password *** -x"},
      {"--http-password=\"a b\" c", "--http-password=\"***\" c"},
      {"ssh://git@host/path:1@2", "ssh://git@host/path:1@2"},
      {"http://host:8080/a@b", "http://host:8080/a@b"},
      {"my password is long", "my password is long"},
      {"--password-from-stdin x", "--password-from-stdin x"},
      {"://:@", "://:@"},
      {"", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(withoutSecrets(row.text), row.shown);
    EXPECT_EQ(holdsSecret(row.text), row.text != std::string(row.shown)) << row.text;
  }
}

}  // namespace
}  // namespace veldra::host
