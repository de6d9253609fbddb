import { useState, type ReactNode } from "react";
import { FloatingLayer } from "./floating-layer";

export interface InfoTooltipProps {
  title: string;
  content: ReactNode;
  show: boolean;
  position?: "bottom" | "top";
}

/**
 * The hover card of its parent element: centred below (or above) it, drawn in the floating
 * layer so that no scroll area or clipped box around the parent can hide it.
 */
export function InfoTooltip({ title, content, show, position = "bottom" }: InfoTooltipProps) {
  const [marker, setMarker] = useState<HTMLSpanElement | null>(null);
  if (!show) return null;
  return (
    <>
      <span ref={setMarker} hidden />
      <FloatingLayer
        anchor={marker?.parentElement ?? null}
        placement={position}
        role="tooltip"
        className="pointer-events-none w-max min-w-[240px] max-w-[320px] rounded-[8px] border border-[#7de2b4]/25 bg-[#050b08]/98 px-[12px] py-[10px] text-left shadow-lg backdrop-blur"
      >
        <div className="font-mono text-[9px] font-semibold uppercase tracking-[0.16em] text-[#7de2b4]">{title}</div>
        <div className="mt-1 text-[12px] leading-[1.45] text-muted-foreground">{content}</div>
      </FloatingLayer>
    </>
  );
}
