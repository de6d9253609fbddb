#pragma once
// The whole-message HTTP types the proxy works with: bodies are held in memory in full.
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace zelk::yeln {

namespace http = boost::beast::http;

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

}  // namespace zelk::yeln
