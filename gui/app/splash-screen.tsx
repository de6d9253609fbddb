import { StatusDot } from "../core/ui";

export function SplashScreen() {
  return (
    <div className="flex h-screen items-center justify-center bg-background">
      <div className="flex items-center gap-3 rounded-xl border border-border bg-card px-6 py-5">
        <StatusDot pulse size={8} />
        <span className="text-sm text-muted-foreground">Starting ZELK...</span>
      </div>
    </div>
  );
}
