#define G_LOG_DOMAIN "zelk-shell"
#include "shell/scheme.hpp"

#include "config/app_config.hpp"
#include "shell/logic/bridge_protocol.hpp"

#include <libsoup/soup.h>

#include <memory>
#include <string>

namespace zelk::shell {

namespace {

struct SchemeData {
  const logic::AssetStore* assets;
  std::vector<std::string> digests;
};

GQuark asset_error_quark() { return g_quark_from_static_string("zelk-asset-error"); }

void finish_not_found(WebKitURISchemeRequest* request, const std::string& message) {
  GError* error = g_error_new_literal(asset_error_quark(), 404, message.c_str());
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

void on_request(WebKitURISchemeRequest* request, gpointer user_data) {
  const auto& data = *static_cast<SchemeData*>(user_data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (!uri || !logic::is_own_origin(uri)) {
    finish_not_found(request, std::string("asset not found: ") + (uri ? uri : ""));
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(request);
  g_debug("asset request %s", path ? path : "");
  auto served = logic::serve_asset(*data.assets, path ? path : "", data.digests);
  if (!served) {
    finish_not_found(request, served.error());
    return;
  }
  auto* body = new std::string(std::move(served->body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, 200, nullptr);
  webkit_uri_scheme_response_set_content_type(response, served->content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", served->content_type.c_str());
  if (served->csp) soup_message_headers_append(headers, "Content-Security-Policy", served->csp->c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const logic::AssetStore& assets,
                           std::vector<std::string> injected_script_digests) {
  auto* data = new SchemeData{&assets, std::move(injected_script_digests)};
  std::string scheme(config::app_scheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_request, data,
                                         [](gpointer p) { delete static_cast<SchemeData*>(p); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace zelk::shell
