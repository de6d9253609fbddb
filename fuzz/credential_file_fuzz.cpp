// A credential file's text as the store reads it: every entry read is written back as it was
// (blank values and empty names aside), and its masked form never shows the hidden part.
#include "commands/common/lower_and_trim.hpp"
#include "commands/credential_store.hpp"
#include "lib/utf8.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelk::commands;
  using zelk::common::trim_text;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CredentialMap read = parse_credentials(text);
  CredentialMap kept;
  for (const auto& [name, value] : read) {
    if (!name.empty() && !trim_text(value).empty()) kept[name] = value;
    std::string masked = mask_secret(value);
    if (value.size() > 10 && masked != "\u2022\u2022\u2022\u2022" && masked.size() != 13) std::abort();
    if (!zelk::is_valid_utf8(masked)) std::abort();
  }
  if (parse_credentials(credentials_text(read)) != kept) std::abort();
  return 0;
}
