// Test support: runs the start-up script the desktop window injects (taken from the native
// source, byte for byte) over a fake script-message handler that plays the native side.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";

export interface PostedCall {
  token: string;
  cmd: string;
  args: Record<string, unknown>;
  callback: number;
  error: number;
  options: unknown;
}

export type NativeAnswer = { ok: unknown } | { error: string } | "never";

export const TEST_TOKEN = "00112233445566778899aabbccddeeff";

export interface FakeDesktop {
  posted: PostedCall[];
  answer: (call: PostedCall) => NativeAnswer;
  runCallback(id: number, data: unknown): void;
}

function injectedScript(): string {
  const source = readFileSync(resolve(__dirname, "../../src/shell/policy/bridge_protocol.cpp"), "utf8");
  const start = source.indexOf('R"js(') + 'R"js('.length;
  const end = source.indexOf(')js"');
  return source.slice(start, end).replace("@TOKEN@", TEST_TOKEN);
}

// Installs once per test file: the injected object cannot be replaced, as in the window.
export function installFakeDesktop(): FakeDesktop {
  const fake: FakeDesktop = {
    posted: [],
    answer: () => ({ ok: null }),
    runCallback: (id, data) => window.__ZELK_INTERNALS__!.runCallback(id, data),
  };
  (window as unknown as { webkit: unknown }).webkit = {
    messageHandlers: {
      zelk: {
        postMessage(text: string) {
          const call = JSON.parse(text) as PostedCall;
          fake.posted.push(call);
          const answer = fake.answer(call);
          if (answer === "never") return;
          // The native side answers later, from the main loop.
          setTimeout(() => {
            if ("error" in answer) fake.runCallback(call.error, answer.error);
            else fake.runCallback(call.callback, answer.ok);
          }, 0);
        },
      },
    },
  };
  new Function(injectedScript())();
  return fake;
}
