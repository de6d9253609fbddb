import type { ReactNode } from "react";
import { cn } from "./cn";

export interface InfoTooltipProps {
  title: string;
  content: ReactNode;
  show: boolean;
  position?: "bottom" | "top";
}

export function InfoTooltip({ title, content, show, position = "bottom" }: InfoTooltipProps) {
  if (!show) return null;
  return (
    <div
      role="tooltip"
      className={cn(
        "pointer-events-none absolute left-1/2 z-50 w-max min-w-[240px] max-w-[320px] -translate-x-1/2 rounded-[8px] border border-[#7de2b4]/25 bg-[#050b08]/98 px-[12px] py-[10px] text-left shadow-lg backdrop-blur",
        position === "bottom" ? "top-full mt-2" : "bottom-full mb-2",
      )}
    >
      <div className="font-mono text-[9px] font-semibold uppercase tracking-[0.16em] text-[#7de2b4]">{title}</div>
      <div className="mt-1 text-[12px] leading-[1.45] text-muted-foreground">{content}</div>
    </div>
  );
}
