// A minimal screen until the application shell lands: asks the native half for the status
// and for one route, and counts the live updates.
import { StrictMode, useEffect, useState } from "react";
import { createRoot } from "react-dom/client";
import "./styles.css";

type Answer = { state: "waiting" } | { state: "ok"; text: string } | { state: "error"; text: string };

const waiting: Answer = { state: "waiting" };

async function ask(cmd: string, args: Record<string, unknown> = {}): Promise<Answer> {
  const { invoke } = await import("./core/bridge/invoke");
  try {
    return { state: "ok", text: JSON.stringify(await invoke(cmd, args)) };
  } catch (error) {
    return { state: "error", text: typeof error === "string" ? error : String(error) };
  }
}

function Line({ label, answer }: { label: string; answer: Answer }) {
  const text = answer.state === "waiting" ? "…" : answer.text;
  return (
    <p className="font-mono text-xs break-all" data-state={answer.state}>
      <span className="font-semibold">{label}: </span>
      {text}
    </p>
  );
}

function Boot() {
  const desktop = "__ZELK_INTERNALS__" in window;
  const [status, setStatus] = useState<Answer>(waiting);
  const [roles, setRoles] = useState<Answer>(waiting);
  const [updates, setUpdates] = useState(0);

  useEffect(() => {
    if (!desktop) return;
    let stop: (() => Promise<void>) | undefined;
    let cancelled = false;
    void ask("check_status").then(setStatus);
    void ask("api_call", { route: "roles", body: null }).then(setRoles);
    void import("./core/bridge/event")
      .then(({ listen }) => listen("zelk-update", () => setUpdates((n) => n + 1)))
      .then((unlisten) => {
        if (cancelled) void unlisten();
        else stop = unlisten;
      })
      .catch((error) => console.warn("[boot] listening to updates failed", error));
    return () => {
      cancelled = true;
      void stop?.();
    };
  }, [desktop]);

  return (
    <main className="flex flex-col gap-2 p-6 pt-12 text-sm">
      <h1 className="text-base font-semibold">ZELK Control Room</h1>
      {desktop ? (
        <>
          <Line label="check_status" answer={status} />
          <Line label="api_call roles" answer={roles} />
          <p className="font-mono text-xs">zelk-update: {updates}</p>
        </>
      ) : (
        <p>Open this page in the desktop application.</p>
      )}
    </main>
  );
}

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <Boot />
  </StrictMode>,
);
