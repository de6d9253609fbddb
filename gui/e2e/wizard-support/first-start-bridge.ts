// On top of the desktop fake's native side: a first start. `check_status` reports no
// initialized session until `onboard` has run; `onboard` answers with a session path. Every
// call lands in the fake's call list (window.__ZELK_MOCK__.calls).

export const SESSION_PATH = "/home/owner/.zelk";

function firstStart(sessionPath: string) {
  const mock = (window as unknown as { __ZELK_MOCK__: { setRoute(route: string, answer: unknown): void } }).__ZELK_MOCK__;
  let onboarded = false;
  const later = (value: unknown) => new Promise((resolve) => setTimeout(() => resolve(value), 5));
  mock.setRoute("onboard", () => {
    onboarded = true;
    return later({ success: true, sessionPath, seeded: {} });
  });
  mock.setRoute("status", () => later({ initialized: onboarded, sessionPath: onboarded ? sessionPath : null }));
}

export function firstStartScript(sessionPath: string = SESSION_PATH): string {
  return `(${firstStart.toString()})(${JSON.stringify(sessionPath)});`;
}
