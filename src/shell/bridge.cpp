#define G_LOG_DOMAIN "zelk-shell"
#include "shell/bridge.hpp"

#include "shell/logic/bridge_protocol.hpp"
#include "shell/logic/csp.hpp"
#include "shell/main_thread.hpp"

namespace zelk::shell {

struct Bridge::State {
  WebKitUserContentManager* manager = nullptr;
  WebKitWebView* view = nullptr;
  std::string token;
  std::string script_digest;
  std::string window_label;
  const logic::AppContext* context = nullptr;
  logic::Dispatch dispatch;
  WindowQuery window_query;
  // Counts the documents the view has shown; a reply for an earlier one is dropped.
  std::uint64_t generation = 0;
  logic::EventHub events{[this](std::string_view event, std::uint64_t listener, const std::string& script) {
    g_debug("event %.*s to listener %llu", static_cast<int>(event.size()), event.data(),
            static_cast<unsigned long long>(listener));
    run_script(script);
  }};

  void run_script(const std::string& script) {
    if (!view) return;
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
  }
};

namespace {

CommandReply reply_for(const std::shared_ptr<Bridge::State>& state, std::uint64_t callback, std::uint64_t error) {
  std::weak_ptr<Bridge::State> weak = state;
  std::uint64_t generation = state->generation;
  return [weak, generation, callback, error](Result<nlohmann::json> result) {
    post_to_main([weak, generation, callback, error, result = std::move(result)] {
      auto state = weak.lock();
      if (!state || state->generation != generation) return;
      state->run_script(result ? logic::callback_script(callback, *result)
                               : logic::callback_script(error, nlohmann::json(result.error())));
    });
  };
}

void on_message(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer data) {
  auto& state = *static_cast<std::shared_ptr<Bridge::State>*>(data);
  if (!state->view) return;
  JSCValue* value = webkit_javascript_result_get_js_value(message);
  if (!jsc_value_is_string(value)) {
    g_warning("refused a bridge message that is not text");
    return;
  }
  const char* uri = webkit_web_view_get_uri(state->view);
  bool own_origin = uri && logic::is_own_origin(uri);
  if (!own_origin) {
    g_warning("refused a bridge message from a document outside the application");
    return;
  }
  char* text = jsc_value_to_string(value);
  auto call = logic::parse_bridge_message(text, state->token);
  g_free(text);
  if (!call) {
    g_warning("refused a bridge message: %s", call.error().c_str());
    return;
  }
  g_debug("command %s", call->cmd.c_str());
  const auto& context = *state->context;
  logic::BuiltinHost host{.events = state->events,
                          .product_name = context.package.product_name,
                          .version = context.config.version,
                          .identifier = context.config.identifier,
                          .window_label = state->window_label,
                          .window_query = state->window_query};
  auto reply = reply_for(state, call->callback, call->error);
  logic::route_call(std::move(*call), logic::Caller{state->window_label, own_origin}, host, state->dispatch,
                    std::move(reply));
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto& state = *static_cast<std::shared_ptr<Bridge::State>*>(data);
  ++state->generation;
  state->events.clear();
}

}  // namespace

Bridge::Bridge(WebKitUserContentManager* manager, const logic::AppContext& context, std::string window_label,
               logic::Dispatch dispatch)
    : state_(std::make_shared<State>()) {
  state_->manager = manager;
  state_->token = logic::make_bridge_token();
  state_->window_label = std::move(window_label);
  state_->context = &context;
  state_->dispatch = std::move(dispatch);
  std::string script = logic::bridge_script(state_->token);
  state_->script_digest = logic::sha256_source(script);

  WebKitUserScript* user_script = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, user_script);
  webkit_user_script_unref(user_script);

  std::string handler(logic::bridge_handler_name);
  std::string signal = "script-message-received::" + handler;
  g_signal_connect_data(
      manager, signal.c_str(), G_CALLBACK(on_message), new std::shared_ptr<State>(state_),
      [](gpointer p, GClosure*) { delete static_cast<std::shared_ptr<State>*>(p); }, GConnectFlags{});
  webkit_user_content_manager_register_script_message_handler(manager, handler.c_str());
}

Bridge::~Bridge() {
  std::string handler(logic::bridge_handler_name);
  webkit_user_content_manager_unregister_script_message_handler(state_->manager, handler.c_str());
  g_signal_handlers_disconnect_matched(state_->manager, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                       reinterpret_cast<gpointer>(on_message), nullptr);
  if (state_->view) {
    g_signal_handlers_disconnect_matched(state_->view, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                         reinterpret_cast<gpointer>(on_load_changed), nullptr);
    g_object_remove_weak_pointer(G_OBJECT(state_->view), reinterpret_cast<gpointer*>(&state_->view));
  }
  state_->view = nullptr;
}

void Bridge::attach(WebKitWebView* view, WindowQuery window_query) {
  state_->view = view;
  g_object_add_weak_pointer(G_OBJECT(view), reinterpret_cast<gpointer*>(&state_->view));
  state_->window_query = std::move(window_query);
  g_signal_connect_data(
      view, "load-changed", G_CALLBACK(on_load_changed), new std::shared_ptr<State>(state_),
      [](gpointer p, GClosure*) { delete static_cast<std::shared_ptr<State>*>(p); }, GConnectFlags{});
}

const std::string& Bridge::script_digest() const { return state_->script_digest; }

void Bridge::emit_text(std::string_view event, std::string_view payload_text) {
  state_->events.emit_text(event, payload_text);
}

}  // namespace zelk::shell
