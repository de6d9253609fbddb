#pragma once
// Turning a harness's request into the request sent to the upstream.
#include "lib/result.hpp"
#include "yeln/http_types.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zelk::yeln {

// Where the forwarded request goes and what is sent there.
struct ForwardRequest {
  std::string scheme;        // as written in the upstream; the client accepts only http
  std::string connect_host;  // host to resolve: the upstream's DNS name (see upstream_dns_host)
  std::string port;          // "80" when the upstream names none
  Request request;
};

// The framing or routing field a field name stands for where "_" is read as "-" (as some
// servers read it): "Transfer-Encoding", "Content-Length", "Host" or "Connection" for a
// name with a "_" in it that reads as one of them in any letter case, nothing otherwise.
std::optional<std::string_view> framing_field_alias(std::string_view name);

// The path and query to append to the upstream: an origin-form target as it came, an
// absolute-form target's path and query, "/" for a CONNECT authority. Any other target
// could name another host once appended, and is refused.
Result<std::string> forward_path(boost::beast::http::verb method, std::string_view target);

// The upstream (trailing "/" removed) followed by `path` (the request's path and query as
// the gate resolved it); the upstream's host must be a DNS name (see upstream_dns_host),
// the host connected to, its port text a port (see is_port_text) or empty, and the built
// URL must keep that host and the port. Same
// method; every header but Host (set from the URL), the framing (the body goes whole with
// its own Content-Length), any field that is a framing field's alias (see
// framing_field_alias), the hop-by-hop fields (Connection and those it names,
// Keep-Alive, Proxy-Authorization, Proxy-Connection, TE, Trailer, Upgrade) and any
// x-yeln-* field; the body unchanged; HTTP/1.1.
Result<ForwardRequest> build_forward(std::string_view upstream, Request incoming, std::string_view path);

}  // namespace zelk::yeln
