import { mergeClassNames } from "./merge-class-names";

export type BrandSize = "sm" | "md" | "lg" | "xl";

/** The product's long public name, shown under the word-mark when asked for. */
export const PUBLIC_NAME = "ZELK Control Room";

const WORD_SIZE: Record<BrandSize, string> = {
  sm: "text-[16px]",
  md: "text-[19px]",
  lg: "text-2xl",
  xl: "text-4xl md:text-5xl",
};

const TAGLINE_SIZE: Record<BrandSize, string> = {
  sm: "text-[9px] tracking-[0.22em]",
  md: "text-[10px] tracking-[0.22em]",
  lg: "text-[11px] tracking-[0.24em]",
  xl: "text-xs tracking-[0.26em]",
};

const MARK_SIZE: Record<BrandSize, number> = { sm: 20, md: 24, lg: 32, xl: 48 };

function MarkArt({ className, style }: { className?: string; style?: React.CSSProperties }) {
  return (
    <svg viewBox="0 0 100 100" className={className} style={style} aria-hidden="true" focusable="false">
      <circle cx="50" cy="50" r="42" fill="none" stroke="currentColor" strokeWidth="11" />
      <circle cx="50" cy="50" r="13" className="pulse-dot brand-lockup-pulse-dot" fill="var(--color-accent)" />
    </svg>
  );
}

export function BrandMark({ className, size = 24 }: { className?: string; size?: number }) {
  return (
    <span className={mergeClassNames("brand-lockup inline-flex", className)} aria-hidden="true" style={{ width: size, height: size }}>
      <MarkArt style={{ width: size, height: size }} />
    </span>
  );
}

export interface BrandLockupProps {
  className?: string;
  size?: BrandSize;
  align?: "start" | "center";
  showTagline?: boolean;
  showPublicName?: boolean;
  markOnly?: boolean;
  asLink?: boolean;
}

export function BrandLockup({
  className,
  size = "md",
  align = "start",
  showTagline = false,
  showPublicName = false,
  markOnly = false,
  asLink = false,
}: BrandLockupProps) {
  const inner = markOnly ? (
    <BrandMark size={MARK_SIZE[size]} />
  ) : (
    <span className={mergeClassNames("brand-lockup-stack flex flex-col gap-[6px]", align === "center" ? "items-center" : "items-start")}>
      <span
        className={mergeClassNames("font-sans font-semibold tracking-[-0.025em] text-foreground leading-none", WORD_SIZE[size])}
        role="img"
        aria-label="ZELK"
      >
        <span aria-hidden="true" className="inline-flex items-center">
          Z
          <MarkArt className="inline-block" style={{ width: "0.84em", height: "0.84em", margin: "0 0.04em" }} />
          LK
        </span>
      </span>
      {showTagline && (
        <span
          className={mergeClassNames(
            "brand-lockup-taglines flex flex-col gap-[2px] font-mono uppercase",
            TAGLINE_SIZE[size],
            align === "center" && "items-center",
          )}
        >
          {showPublicName && <span className="text-accent">{PUBLIC_NAME}</span>}
          <span className="text-muted-foreground">Agentic Operating System</span>
        </span>
      )}
    </span>
  );
  if (asLink) {
    return (
      <a
        href="/"
        aria-label="ZELK — Agentic Operating System, home"
        className={mergeClassNames("brand-lockup group inline-flex", className)}
      >
        {inner}
      </a>
    );
  }
  return <span className={mergeClassNames("brand-lockup inline-flex", className)}>{inner}</span>;
}
