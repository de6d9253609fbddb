import { mergeClassNames } from "./merge-class-names";
import type { StatusTone } from "./status";

export interface StatusDotProps {
  tone?: StatusTone;
  pulse?: boolean;
  className?: string;
  size?: number;
  label?: string;
}

const TONE_BG: Record<StatusTone, string> = {
  primary: "bg-primary",
  destructive: "bg-destructive",
  muted: "bg-muted-foreground/50",
};

export function StatusDot({ tone = "primary", pulse = false, className, size = 6, label }: StatusDotProps) {
  const colour = TONE_BG[tone];
  return (
    <span
      className={mergeClassNames(
        // Its size is its own and its layout stays inside: a pulse then lays out and draws
        // the dot again, not the panel around it (which, in a web view drawing without the
        // GPU, is drawn again whole).
        "relative inline-flex shrink-0 rounded-full contain-size contain-layout",
        pulse && tone === "primary" && "pulse-mint",
        pulse && tone === "destructive" && "animate-pulse",
        className,
      )}
      style={{ width: size, height: size }}
      {...(label ? { role: "img", "aria-label": label } : { "aria-hidden": true })}
    >
      <span
        className={mergeClassNames(
          "absolute inline-flex h-full w-full rounded-full",
          colour,
          pulse && tone !== "destructive" && "status-ping opacity-60",
        )}
      />
      <span
        className={mergeClassNames(
          "relative inline-flex h-full w-full rounded-full",
          colour,
          pulse && tone === "primary" && "glow-mint-soft",
        )}
      />
    </span>
  );
}
