// One calm line under the top bar while the page's own calls cannot reach the agents' daemon.

import { RefreshCw } from "lucide-react";
import { useDaemonUnreachable } from "../core/store";

export const DAEMON_BANNER_TEXT = "The agents' daemon is not answering \u2014 retrying";

export function DaemonBanner() {
  const unreachable = useDaemonUnreachable();
  if (!unreachable) return null;
  return (
    <div role="status" className="flex items-center gap-2 border-b border-amber-500/45 bg-amber-500/10 px-4 py-1.5 text-xs text-amber-500">
      <RefreshCw aria-hidden className="h-3.5 w-3.5 shrink-0" />
      <span>{DAEMON_BANNER_TEXT}</span>
    </div>
  );
}
