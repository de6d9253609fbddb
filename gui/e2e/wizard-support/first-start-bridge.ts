// On top of the harness's fake desktop bridge: a first start. `check_status` reports no
// initialized session until `onboard` has run; `onboard` answers with a session path. Every
// call lands in the harness's call list (window.__ZELK_MOCK__.calls).

export const SESSION_PATH = "/home/owner/.zelk";

function firstStart(sessionPath: string) {
  const w = window as unknown as {
    __ZELK_INTERNALS__: { invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown> };
    __ZELK_MOCK__: { calls: { cmd: string; args: unknown }[] };
  };
  const internals = w.__ZELK_INTERNALS__;
  const inner = internals.invoke.bind(internals);
  let onboarded = false;
  const later = (value: unknown) => new Promise((resolve) => setTimeout(() => resolve(value), 5));
  internals.invoke = (cmd, args = {}) => {
    if (cmd === "onboard") {
      w.__ZELK_MOCK__.calls.push({ cmd, args: JSON.parse(JSON.stringify(args)) });
      onboarded = true;
      return later({ success: true, sessionPath, seeded: {} });
    }
    if (cmd === "check_status") {
      w.__ZELK_MOCK__.calls.push({ cmd, args });
      return later({ initialized: onboarded, sessionPath: onboarded ? sessionPath : null });
    }
    return inner(cmd, args);
  };
}

export function firstStartScript(sessionPath: string = SESSION_PATH): string {
  return `(${firstStart.toString()})(${JSON.stringify(sessionPath)});`;
}
