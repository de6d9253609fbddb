// The top bar's hover cards: a title and a text with one part set in bold.

import type { ControlRoomSettings } from "../core/store/records";

export type TipKey = "health" | "observed" | "signed" | "autoswap" | "critical";

export interface Tip {
  title: string;
  text: string;
  bold: string;
}

export function topBarTip(key: TipKey, n: number, settings: Pick<ControlRoomSettings, "swapThreshold" | "alertThreshold">): Tip {
  switch (key) {
    case "health":
      return {
        title: "Org Health",
        text: `Average behavioral health across all ${n} agents on your team. 85+ is healthy. ${settings.alertThreshold}-84 is watch. Below ${settings.swapThreshold}, ULVEK can recommend or trigger an auto-swap when enabled. Click for the breakdown.`,
        bold: "85+ is healthy.",
      };
    case "observed":
      return {
        title: "Observed",
        text: "Number of agents ULVEK is watching continuously. Behavioral baselines, action timing, scope adherence. Content-blind — ULVEK never reads what they’re writing, only how they’re behaving.",
        bold: "continuously",
      };
    case "signed":
      return {
        title: "Signed Today",
        text: "Every action your team takes is mathematically signed and hash-chained, like HTTPS for AI actions. Tamper-evident. Auditable. Verifiable by anyone with the public key.",
        bold: "mathematically signed",
      };
    case "autoswap":
      return {
        title: "Auto-Swapped",
        text: "Agents ULVEK automatically replaced in the last 7 days because they crossed the drift threshold. Vault entries and work history transfer to the replacement; nothing is lost. You stay in flow.",
        bold: "automatically replaced",
      };
    case "critical":
      return {
        title: "Critical",
        text: `${n} ${n === 1 ? "agent" : "agents"} below the health threshold right now. ULVEK flagged behavioral drift or quarantined them pending review. Click to see why and decide what to do.`,
        bold: "ULVEK flagged behavioral drift",
      };
  }
}

/** The text split around its bold part (the whole text before it when the part is absent). */
export function splitTip(tip: Tip): [string, string, string] {
  const at = tip.text.indexOf(tip.bold);
  if (at < 0) return [tip.text, "", ""];
  return [tip.text.slice(0, at), tip.bold, tip.text.slice(at + tip.bold.length)];
}
