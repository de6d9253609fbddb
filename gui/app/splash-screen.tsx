import { StatusDot } from "../core/ui";
import { DaemonBanner } from "./daemon-banner";

/** What the window shows until the Control Room has a state to draw; the line under its top
 *  says when that waits on the agents' daemon. */
export function SplashScreen() {
  return (
    <div className="flex h-screen flex-col bg-background">
      <DaemonBanner />
      <div className="flex min-h-0 flex-1 items-center justify-center">
        <div className="flex items-center gap-3 rounded-xl border border-border bg-card px-6 py-5">
          <StatusDot pulse size={8} />
          <span className="text-sm text-muted-foreground">Starting ZELK...</span>
        </div>
      </div>
    </div>
  );
}
