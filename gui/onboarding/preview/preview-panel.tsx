import { useCallback, useEffect, useRef, type KeyboardEvent, type PointerEvent } from "react";
import { Avatar, mergeClassNames } from "../wizard/kit";
import {
  clampTeaserWidth,
  previewAvatarSeed,
  previewCopy,
  previewLines,
  previewTeam,
  proofItems,
  TEASER_KEY_STEP,
  type PreviewInput,
} from "./preview-model";

export interface PreviewPanelProps extends PreviewInput {
  avatarStyle: string;
  width?: number;
  onWidth(width: number): void;
}

const RESIZING_CLASS = "wz-resizing-teaser";

/** "ZELK Live": who will be on the team and what they would say. */
export function PreviewPanel(props: PreviewPanelProps) {
  const { onWidth } = props;
  const panel = useRef<HTMLElement>(null);
  const drag = useRef<{ x: number; width: number } | null>(null);
  const currentWidth = () => props.width ?? panel.current?.getBoundingClientRect().width ?? 320;

  const onPointerDown = (e: PointerEvent<HTMLDivElement>) => {
    drag.current = { x: e.clientX, width: currentWidth() };
    e.currentTarget.setPointerCapture?.(e.pointerId);
    document.documentElement.classList.add(RESIZING_CLASS);
  };
  const onPointerMove = (e: PointerEvent<HTMLDivElement>) => {
    if (!drag.current) return;
    onWidth(clampTeaserWidth(drag.current.width + (drag.current.x - e.clientX), window.innerWidth));
  };
  const endDrag = useCallback(() => {
    drag.current = null;
    document.documentElement.classList.remove(RESIZING_CLASS);
  }, []);
  // A panel that goes away in the middle of a drag must not leave the page in resize mode.
  useEffect(() => endDrag, [endDrag]);
  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    const delta = e.key === "ArrowLeft" ? TEASER_KEY_STEP : e.key === "ArrowRight" ? -TEASER_KEY_STEP : 0;
    if (delta === 0) return;
    e.preventDefault();
    onWidth(clampTeaserWidth(currentWidth() + delta, window.innerWidth));
  };

  const team = previewTeam(props);
  const lines = previewLines(props);
  const copy = previewCopy(props);
  const developer = props.intent === "developer";
  return (
    <aside ref={panel} className={mergeClassNames("wz-teaser", developer && "developer")} aria-label="ZELK Live preview">
      <div
        className="wz-teaser-resizer"
        role="separator"
        aria-orientation="vertical"
        aria-label="Resize ZELK Live preview"
        tabIndex={0}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={endDrag}
        onPointerCancel={endDrag}
        onKeyDown={onKeyDown}
      />
      <div className="wz-teaser-inner">
        <div className="wz-teaser-kicker">
          <span className="wz-live-beacon" aria-hidden="true">
            <span className="wz-live-beacon-ping" />
            <span className="wz-live-beacon-dot" />
          </span>
          ZELK Live
        </div>
        {team.length > 0 ? (
          <div className="wz-teaser-agents">
            {team.map((a) => (
              <div key={`${a.initials}-${a.name}`} className="wz-teaser-agent" title={`${a.name} · ${a.title}`}>
                <Avatar seed={previewAvatarSeed(a)} style={props.avatarStyle} size={28} />
                <bdi className="wz-teaser-agent-name">{a.name}</bdi>
              </div>
            ))}
          </div>
        ) : null}
        <div className="wz-live-preview">
          {lines.map((l, i) => (
            <div key={i} className="wz-live-preview-row">
              <div className="wz-live-preview-meta">
                <bdi>
                  <strong>{l.name}</strong>
                </bdi>{" "}
                · <bdi>{l.role}</bdi> · <bdi>{l.harness}</bdi>
              </div>
              <div className="wz-live-preview-text" dir="auto">
                {l.text}
              </div>
            </div>
          ))}
        </div>
        <div className="wz-teaser-title">{copy.title}</div>
        <p className="wz-teaser-copy">{copy.copy}</p>
        <div className="wz-teaser-action">{copy.action}</div>
        <ul className="wz-teaser-proof">
          {proofItems(props).map((p) => (
            <li key={p}>{p}</li>
          ))}
        </ul>
      </div>
    </aside>
  );
}
