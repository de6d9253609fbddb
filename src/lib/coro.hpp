#pragma once
// Coroutine helpers, and the one rule every coroutine here follows.
//
// The g++ 12 coroutine rule
//
//   What it is: in a coroutine, a statement holds at most one `co_await`, and nothing in that
//   statement creates a temporary that has a destructor, apart from the awaited operand. The
//   operand is therefore one of
//     - a named awaitable:                 auto task = f(a, b); auto r = co_await std::move(task);
//     - a call without arguments:          co_await state.session_dir.copy();  co_await stop->wait();
//     - an Asio operation on named objects and constants:
//                                          co_await timer.async_wait(asio::use_awaitable);
//   and its value goes into a named local, a `co_return` or nowhere, never into a larger
//   expression (`f(co_await x)`, `*co_await m.lock() = v`).
//
//   Where it bites: g++ 12 keeps the temporaries of a full expression that holds a `co_await`
//   in the coroutine frame across the suspension and destroys some of them twice or before
//   their last use. Seen here: an argument copied in the statement (the proxy settings'
//   shared pointer, a string built from a string_view, a JSON value moved into a by-value
//   parameter) and the backing array of a braced JSON initialiser (`Json{{"id", id}}`)
//   anywhere in a coroutine body. A by-value parameter of class type is such a temporary of
//   the caller's statement, which the call site does not show: so a call of one of our own
//   coroutines that takes arguments is always made in a statement of its own.
//
//   The safe form: build the arguments as named locals; make the awaitable of a coroutine
//   call with arguments a named local and `co_await std::move(it)`; take one step per
//   statement; build braced JSON in a plain function outside the coroutine
//   (`Json switch_reply(path)`), never in its body.
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <chrono>

namespace zelk {

// Resumes the calling coroutine on its own executor after `period`.
inline boost::asio::awaitable<void> sleep_for(std::chrono::milliseconds period) {
  boost::asio::any_io_executor executor = co_await boost::asio::this_coro::executor;
  boost::asio::steady_timer timer(executor, period);
  co_await timer.async_wait(boost::asio::use_awaitable);
}

}  // namespace zelk
