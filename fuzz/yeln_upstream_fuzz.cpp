// The proxy's upstream setting on any bytes: what yeln_start checks against the allow-list
// and what a forwarded request then connects to. It never crashes, and an upstream that
// passes the check is reached at that very host: the name handed to the resolver (up to
// its first NUL, as the resolver reads it), the host the URL parser decodes and the Host
// field all equal the host that was tested, and the port is the one the upstream wrote.
#include "yeln/allow_list.hpp"
#include "yeln/forward.hpp"
#include "yeln/proxy.hpp"

#include <boost/url/parse.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace zelk::yeln;
namespace http = boost::beast::http;

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string upstream(reinterpret_cast<const char*>(data), size);
  auto host = upstream_dns_host(upstream);
  bool allowed = check_upstream(upstream).has_value();
  require(allowed == (host && is_allowed_host(*host)));

  Request request{http::verb::get, "/x", 11};
  auto forward = build_forward(upstream, request, "/x");
  if (!forward) return 0;
  // Whatever is forwarded goes to a host given by the same function, allowed or not.
  require(host.has_value());
  const std::string& reached = forward->connect_host;
  require(reached == *host);
  require(std::strlen(reached.c_str()) == reached.size());
  // The port connected to is the one written, digits naming 1-65535, or the default.
  auto port_text = upstream_port_text(upstream);
  if (port_text && !port_text->empty()) {
    require(forward->port == *port_text && is_port_text(forward->port));
  } else {
    require(forward->port == "80");
  }
  std::string_view host_field = forward->request[http::field::host];
  require(host_field.substr(0, host_field.find(':')) == reached);

  std::string_view base = upstream;
  while (base.ends_with('/')) base.remove_suffix(1);
  auto parsed = boost::urls::parse_uri(base);
  require(parsed.has_value());
  require(parsed->host_address() == reached);
  if (allowed) require(is_allowed_host(reached));
  return 0;
}
