#include "yeln/forward.hpp"

#include "yeln/allow_list.hpp"
#include "yeln/field_lists.hpp"

#include <boost/beast/core/string.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include <algorithm>
#include <vector>

namespace zelk::yeln {

namespace http = boost::beast::http;
namespace urls = boost::urls;

namespace {

// Only a text holding "://" can be an absolute URL with a host. Other texts are not given
// to the URL parser at all: the parser's checked build asserts on some of them ("http:]").
bool may_name_a_host(std::string_view text) { return text.find("://") != std::string_view::npos; }

Result<urls::url_view> parse_absolute(std::string_view text) {
  if (!may_name_a_host(text)) return fail("URL '" + std::string(text) + "' has no host");
  auto parsed = urls::parse_uri(text);
  if (!parsed) return fail("invalid URL '" + std::string(text) + "': " + parsed.error().message());
  if (!parsed->has_authority() || parsed->encoded_host().empty()) {
    return fail("URL '" + std::string(text) + "' has no host");
  }
  return *parsed;
}

std::string path_and_query(const urls::url_view& url) {
  std::string out(url.encoded_path());
  if (out.empty()) out = "/";
  if (url.has_query()) {
    out += '?';
    out += url.encoded_query();
  }
  return out;
}

bool is_authority_form(std::string_view target) {
  return !target.empty() && target.find_first_of("/?#@") == std::string_view::npos;
}

}  // namespace

Result<std::string> forward_path(http::verb method, std::string_view target) {
  if (target.starts_with('/')) return std::string(target);
  if (method == http::verb::connect && is_authority_form(target)) return std::string("/");
  if (may_name_a_host(target)) {
    if (auto absolute = urls::parse_uri(target); absolute && absolute->has_authority()) {
      return path_and_query(*absolute);
    }
  }
  return fail("request target '" + std::string(target) + "' is not a path");
}

std::optional<std::string_view> framing_field_alias(std::string_view name) {
  static constexpr std::string_view kAliased[] = {"Transfer-Encoding", "Content-Length", "Host", "Connection"};
  if (name.find('_') == std::string_view::npos) return std::nullopt;
  std::string dashed(name);
  std::replace(dashed.begin(), dashed.end(), '_', '-');
  for (std::string_view field : kAliased) {
    if (boost::beast::iequals(dashed, field)) return field;
  }
  return std::nullopt;
}

namespace {

bool has_prefix(std::string_view name, std::string_view prefix) {
  return name.size() >= prefix.size() && boost::beast::iequals(name.substr(0, prefix.size()), prefix);
}

// Fields that are not carried over: the Host (set from the URL), the framing (the body is
// sent whole with its own length) and any alias of either, what belongs to the harness's
// own hop, and any x-yeln-* field (only the proxy speaks those).
bool carried_over(const Request::value_type& field, const std::vector<std::string_view>& options) {
  switch (field.name()) {
    case http::field::host:
    case http::field::content_length:
    case http::field::transfer_encoding:
    case http::field::trailer:
    case http::field::connection:
    case http::field::keep_alive:
    case http::field::proxy_authorization:
    case http::field::proxy_connection:
    case http::field::te:
    case http::field::upgrade:
      return false;
    default:
      break;
  }
  std::string_view name = field.name_string();
  if (has_prefix(name, "x-yeln-") || framing_field_alias(name)) return false;
  for (std::string_view option : options) {
    if (boost::beast::iequals(name, option)) return false;
  }
  return true;
}

}  // namespace

Result<ForwardRequest> build_forward(std::string_view upstream, Request incoming, std::string_view path) {
  std::string_view base = upstream;
  while (base.ends_with('/')) base.remove_suffix(1);
  auto upstream_url = parse_absolute(base);
  if (!upstream_url) return fail(upstream_url.error());
  // The port connected to is the one written after the host, in digits only (an empty one
  // is the default), and the URL parser must read the same one.
  std::string_view written_port = upstream_port_text(upstream).value_or("");
  if (!written_port.empty() && !is_port_text(written_port)) {
    return fail("upstream '" + std::string(upstream) + "' names no port from 1 to 65535: '" +
                std::string(written_port) + "'");
  }
  if (std::string_view(upstream_url->has_port() ? upstream_url->port() : "") != written_port) {
    return fail("upstream '" + std::string(upstream) + "' names its port ambiguously");
  }
  // The host the allow-list passed is the host connected to, and the URL parser must read
  // the same one.
  auto host_name = upstream_dns_host(upstream);
  if (!host_name) {
    return fail("upstream '" + std::string(upstream) + "' does not name its host as a DNS name");
  }
  if (upstream_url->encoded_host() != *host_name) {
    return fail("upstream '" + std::string(upstream) + "' names its host ambiguously");
  }

  std::string target_text = std::string(base) + std::string(path);
  auto target_url = parse_absolute(target_text);
  if (!target_url) return fail(target_url.error());
  if (target_url->encoded_host() != upstream_url->encoded_host() || target_url->port() != upstream_url->port() ||
      target_url->scheme() != upstream_url->scheme()) {
    return fail("URL '" + target_text + "' leaves the upstream's host");
  }

  ForwardRequest out;
  out.scheme = std::string(target_url->scheme());
  out.connect_host = *host_name;
  out.port =
      target_url->has_port() && !target_url->port().empty() ? std::string(target_url->port()) : std::string("80");

  Request& request = out.request;
  request.method_string(incoming.method_string());
  request.target(path_and_query(*target_url));
  request.version(11);
  // The names the Connection fields list are hop-by-hop for this request too.
  auto options = list_elements(incoming, http::field::connection);
  for (const auto& field : incoming) {
    if (carried_over(field, options)) request.insert(field.name_string(), field.value());
  }
  std::string host = *host_name;
  if (target_url->has_port() && !target_url->port().empty() && target_url->port() != "80") {
    host += ':';
    host += target_url->port();
  }
  request.set(http::field::host, host);
  bool framed = incoming.find(http::field::content_length) != incoming.end() ||
                incoming.find(http::field::transfer_encoding) != incoming.end();
  if (framed || !incoming.body().empty()) request.content_length(incoming.body().size());
  request.body() = std::move(incoming.body());
  return out;
}

}  // namespace zelk::yeln
