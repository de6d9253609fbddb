// A web view on the application's engine (the same context and view settings, the bridge's
// script) showing a blank dark page whose one listener does nothing: what a page costs on this
// engine before it does anything of its own. The listener is the bridge's callback 1.
#pragma once

#include "shell/engine.hpp"
#include "shell/logic/bridge_protocol.hpp"

#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>

namespace zelk::bench {

inline constexpr std::uint64_t kBlankListener = 1;

// The view, loading its page; the caller shows it in a window.
inline WebKitWebView* new_blank_view() {
  static constexpr const char* kBlankPage =
      "<!doctype html><html><head><style>html,body{margin:0;height:100%;background:#0b0b0a}</style>"
      "<script>window.__ZELK_INTERNALS__.transformCallback(function () {});</script></head><body></body></html>";
  WebKitWebContext* web = zelk::shell::new_engine_context(false);
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  const std::string bridge = zelk::shell::logic::bridge_script(zelk::shell::logic::make_bridge_token());
  WebKitUserScript* user_script = webkit_user_script_new(bridge.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, user_script);
  webkit_user_script_unref(user_script);
  webkit_user_content_manager_register_script_message_handler(
      manager, std::string(zelk::shell::logic::bridge_handler_name).c_str());
  auto* view =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web, "user-content-manager", manager, nullptr));
  zelk::shell::configure_engine_view(webkit_web_view_get_settings(view));
  g_object_unref(manager);
  g_object_unref(web);
  webkit_web_view_load_html(view, kBlankPage, nullptr);
  return view;
}

}  // namespace zelk::bench
