// A request path from the web view as the asset store resolves it: it answers with one of the
// embedded files or "asset not found", and the decoded path is always valid UTF-8.
#include "lib/utf8.hpp"
#include "shell/logic/asset_store.hpp"

#include <brotli/encode.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zelk::shell::logic;

struct Store {
  std::vector<std::string> keys{"/assets/app.js", "/index.html", "/nested/index.html", "/page.html", "/x y.txt"};
  std::vector<std::vector<unsigned char>> compressed;
  std::vector<AssetFile> files;
  AssetStore store;

  Store() {
    for (const auto& key : keys) {
      // Each body names its own key, so content served under the wrong key shows up in the
      // comparison below.
      std::string body = "body of " + key;
      std::vector<unsigned char> out(BrotliEncoderMaxCompressedSize(body.size()));
      // Goes in as the room available and comes back as the bytes written, to which the buffer is
      // then cut.
      std::size_t out_size = out.size();
      BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, body.size(),
                            reinterpret_cast<const std::uint8_t*>(body.data()), &out_size, out.data());
      out.resize(out_size);
      compressed.push_back(std::move(out));
    }
    for (std::size_t i = 0; i < keys.size(); ++i)
      files.push_back(AssetFile{keys[i], compressed[i], ("body of " + keys[i]).size()});
    store = AssetStore{files, {}};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and reused, which spares every later run the compression.
  static const Store fixture;
  std::string_view path(reinterpret_cast<const char*>(data), size);
  // Checked on the decoder directly, so it covers paths that match no file too.
  if (!zelk::is_valid_utf8(percent_decode_lossy(path))) std::abort();
  const std::array<std::string, 1> injected{"sha256-AAAA"};
  auto served = serve_asset(fixture.store, path, injected);
  if (!served) {
    // Not finding the file is the one refusal accepted; any other error text aborts, which the
    // fuzzer reports as a failure.
    if (!served.error().starts_with("asset not found: ")) std::abort();
    return 0;
  }
  bool known = false;
  for (const auto& key : fixture.keys) known = known || key == served->key;
  if (!known || served->body != "body of " + served->key) std::abort();
  // A policy must come with pages and with nothing else: "/index.html" has one, "/assets/app.js"
  // has none.
  if (served->key.ends_with(".html") != served->csp.has_value()) std::abort();
  return 0;
}
