// A fake desktop bridge inside the test page. It answers the commands as the native side
// would on a first start (no initialized session until `onboard` ran; `wizard/plan` and
// `wizard/preview` are not routes) and keeps every call on `window.__wizardCalls`.
import type { BridgeModules } from "../../core/api/bridge-loader";

export interface RecordedCall {
  cmd: string;
  args: Record<string, unknown>;
}

export const SESSION_PATH = "/home/owner/zelk/projects/test-project";

export function installPageBridge(
  win: Window,
  setBridgeModules: (modules: Partial<BridgeModules> | null) => void,
  bridgeGlobal: string,
): void {
  const calls: RecordedCall[] = [];
  let onboarded = false;
  (win as unknown as Record<string, unknown>).__wizardCalls = calls;
  (win as unknown as Record<string, unknown>)[bridgeGlobal] = {};
  const invoke = async (cmd: string, args: Record<string, unknown> = {}) => {
    calls.push({ cmd, args: JSON.parse(JSON.stringify(args)) });
    await new Promise((r) => setTimeout(r, 5));
    if (cmd === "check_status") return { initialized: onboarded, sessionPath: onboarded ? SESSION_PATH : null };
    if (cmd === "onboard") {
      onboarded = true;
      return { success: true, sessionPath: SESSION_PATH, seeded: {} };
    }
    if (cmd === "api_call" && args.route === "session/switch") return { success: true };
    throw cmd === "api_call" ? `Unknown route: ${String(args.route)}` : `Unknown command: ${cmd}`;
  };
  setBridgeModules({ invoke, listen: async () => () => {} });
}
