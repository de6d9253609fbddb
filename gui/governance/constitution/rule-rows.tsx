// A tunable rule: a number opens a field (confirm, cancel, Enter or leaving it), a switch
// proposes its opposite at once. The shown value stays the signed one until ZELK signs a change.

import { Check, Pencil, X } from "lucide-react";
import { useState, type KeyboardEvent } from "react";
import { Button, mergeClassNames } from "../../core/ui";
import { numberDefinition, proposeNumber, proposeSwitch, switchDefinition } from "./amendments";
import type { ConstitutionRules, PendingAmendment, RuleField } from "./records";
import { shownValue } from "./rule-definitions";
import { FieldRow } from "./section-card";

export interface RuleRowProps {
  field: RuleField;
  rules: ConstitutionRules;
  onPropose(amendment: PendingAmendment | null): void;
}

export function NumberRule({ field, rules, onPropose }: RuleRowProps) {
  const definition = numberDefinition(field);
  const current = shownValue(rules, definition);
  const [typed, setTyped] = useState<string | null>(null);
  const confirm = () => {
    if (typed === null) return;
    onPropose(proposeNumber(rules, field, typed));
    setTyped(null);
  };
  const onKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") confirm();
    if (event.key === "Escape") setTyped(null);
  };
  // The buttons keep the field focused, so leaving the field does not confirm first.
  const keepFocus = (event: { preventDefault(): void }) => event.preventDefault();
  return (
    <FieldRow label={definition.label}>
      {typed === null ? (
        <button
          type="button"
          className="inline-flex items-center gap-1.5 font-mono text-foreground hover:text-primary"
          aria-label={`Edit ${definition.label}`}
          onClick={() => setTyped(String(current))}
        >
          {current}
          <Pencil className="size-3 text-primary" aria-hidden />
        </button>
      ) : (
        <span className="inline-flex items-center gap-1">
          <input
            type="number"
            min={1}
            step={1}
            autoFocus
            aria-label={definition.label}
            className="w-20 rounded border border-border bg-background px-1.5 py-0.5 text-right font-mono text-xs"
            value={typed}
            onChange={(event) => setTyped(event.target.value)}
            onKeyDown={onKey}
            onBlur={confirm}
          />
          <Button
            variant="ghost"
            size="bare"
            aria-label="Confirm"
            className="p-0.5 text-primary hover:bg-muted"
            onMouseDown={keepFocus}
            onClick={confirm}
          >
            <Check className="size-3.5" aria-hidden />
          </Button>
          <Button
            variant="ghost"
            size="bare"
            aria-label="Cancel"
            className="p-0.5 text-muted-foreground hover:bg-muted"
            onMouseDown={keepFocus}
            onClick={() => setTyped(null)}
          >
            <X className="size-3.5" aria-hidden />
          </Button>
        </span>
      )}
    </FieldRow>
  );
}

export function SwitchRule({ field, rules, onPropose }: RuleRowProps) {
  const definition = switchDefinition(field);
  const on = rules[field] as boolean;
  return (
    <FieldRow label={definition.label}>
      <button
        type="button"
        role="switch"
        aria-checked={on}
        aria-label={definition.label}
        onClick={() => onPropose(proposeSwitch(rules, field))}
        className={mergeClassNames("relative inline-flex h-4 w-7 shrink-0 rounded-full transition-colors", on ? "bg-primary" : "bg-muted")}
      >
        <span
          className={mergeClassNames("absolute top-0.5 size-3 rounded-full bg-background transition-all", on ? "left-3.5" : "left-0.5")}
        />
      </button>
    </FieldRow>
  );
}

/** A rule the system keeps on. */
export function EnabledRow({ label }: { label: string }) {
  return (
    <FieldRow label={label}>
      <span className="text-primary">Enabled</span>
    </FieldRow>
  );
}
