// "Governance": the alert threshold, automatic swaps and the kill switch.

import { controlRoomActions, useSettings } from "../../core/store";
import { useState } from "react";
import { clamp, mergeClassNames, ErrorNote } from "../../core/ui";
import { SettingsRow, SettingsSection, ToggleSwitch } from "./settings-kit";
import { alertBounds } from "./settings-values";
import { useKillSwitch } from "./use-kill-switch";
import { useSettledSlider } from "./use-settled-slider";

/** What the card says when the daemon refused to pause; the daemon's own text goes to the console. */
export const PAUSE_FAILED = "Session pause failed.";

export function GovernanceCard() {
  const settings = useSettings();
  const { min, max } = alertBounds(settings.swapThreshold);
  const alert = useSettledSlider(settings.alertThreshold, (value) => controlRoomActions.updateSettings({ alertThreshold: value }));
  // A stored threshold outside the slider's range shows where the thumb sits.
  const alertShown = clamp(alert.value, min, max);
  const autoSwap = !settings.pauseAutoSwap;
  const [pauseFailed, setPauseFailed] = useState(false);
  const kill = useKillSwitch(
    () => {
      setPauseFailed(false);
      return controlRoomActions.pauseSession();
    },
    () => setPauseFailed(true),
  );

  return (
    <SettingsSection title="Governance">
      <p className="text-xs leading-relaxed text-muted-foreground">
        Health measures how well an agent is performing relative to its job description. When health drops, the agent is degrading. These
        controls determine what happens when it does.
      </p>
      <label className="flex flex-col gap-1.5 text-sm">
        <span className="flex justify-between">
          <span className="text-muted-foreground">Alert me at</span>
          <span className="font-mono tabular-nums" data-testid="alert-value">
            {alertShown}
          </span>
        </span>
        <input
          type="range"
          min={min}
          max={max}
          step={1}
          value={alertShown}
          aria-label="Alert me at"
          className="accent-[var(--color-primary)]"
          onChange={(e) => alert.move(Number(e.target.value))}
          onPointerUp={alert.release}
          onKeyUp={alert.release}
          onBlur={alert.release}
        />
      </label>
      <SettingsRow label="Auto-swap">
        <ToggleSwitch label="Auto-swap" on={autoSwap} onChange={(on) => controlRoomActions.updateSettings({ pauseAutoSwap: !on })} />
      </SettingsRow>
      <p className="text-xs text-muted-foreground">
        {autoSwap
          ? "ZELK will replace degrading agents automatically. Memory and work history are preserved."
          : "Alerts only. You decide when to replace from the agent detail view."}
      </p>
      <div className="flex flex-col gap-2 border-t border-border pt-3">
        <span className="text-sm">Kill switch</span>
        <p className="text-xs text-muted-foreground">
          Pause every agent immediately. They stop on the next duty cycle, preserving in-flight work. ZELK signs the pause. Resume anytime.
        </p>
        <button
          type="button"
          disabled={kill.disabled}
          className={mergeClassNames(
            "self-start rounded-md border px-3 py-1.5 text-xs font-medium",
            kill.stage === "armed"
              ? "border-destructive bg-destructive text-destructive-foreground"
              : "border-destructive/50 text-destructive",
            kill.disabled && "opacity-70",
          )}
          onClick={kill.click}
        >
          {kill.label}
        </button>
        <ErrorNote text={pauseFailed ? PAUSE_FAILED : null} />
      </div>
    </SettingsSection>
  );
}
