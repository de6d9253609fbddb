#include "yeln/request_handler.hpp"

#include "ipc/daemon_client.hpp"
#include "yeln/answers.hpp"
#include "yeln/forward.hpp"
#include "yeln/gate.hpp"
#include "yeln/intent_id.hpp"
#include "yeln/upstream_client.hpp"

namespace zelk::yeln {

boost::asio::awaitable<Response> yeln_handle_request(Request request, ProxySettings settings, ClientGone client_gone) {
  auto gate = read_at_gate(request);
  if (!gate) co_return refusal_answer(gate.error());
  std::string intent_id = new_intent_id();

  auto evaluate = ipc::ipc_request(
      *settings.socket_path, "intent.evaluate",
      evaluate_params(request.method_string(), gate->uri, gate->classification, settings.agent_id, intent_id),
      settings.reply_limit);
  auto verdict = co_await std::move(evaluate);
  if (!verdict) co_return daemon_unreachable_answer();
  if (auto message = block_message(*verdict)) co_return blocked_answer(intent_id, *message);

  if (!gate->path) co_return forward_build_error_answer(gate->path.error());
  // The body moves on into the forwarded request: it is held once.
  auto forward = build_forward(settings.upstream, std::move(request), *gate->path);
  if (!forward) co_return forward_build_error_answer(forward.error());
  auto upstream = send_upstream(std::move(*forward), settings.upstream_limits, std::move(client_gone));
  auto answer = co_await std::move(upstream);
  if (!answer) co_return upstream_error_answer(answer.error());

  // The receipt's outcome does not change the answer.
  auto receipt = ipc::ipc_request(*settings.socket_path, "receipt.ingest",
                                  receipt_params(gate->classification, settings.agent_id), settings.reply_limit);
  (void)co_await std::move(receipt);
  co_return relay(std::move(*answer), intent_id);
}

}  // namespace zelk::yeln
