// The prompt bar's recipient menu: the button that names who the message goes to, and the
// menu of everyone, each persona and the help desk above it.

import { ChevronDown } from "lucide-react";
import { useRef, useState } from "react";
import type { Persona } from "../../core/store/records";
import { Avatar, Button, FloatingLayer, rowKey, useCloseOnEscape } from "../../core/ui";
import { HELP_TARGET, TEAM_TARGET } from "./prompt";

export interface RecipientMenuProps {
  /** What the button reads: the chosen recipient's name. */
  label: string;
  personas: readonly Persona[];
  avatarStyle: string;
  onChoose: (target: string) => void;
}

export function RecipientMenu({ label, personas, avatarStyle, onChoose }: RecipientMenuProps) {
  const [menuOpen, setMenuOpen] = useState(false);
  const [menuAnchor, setMenuAnchor] = useState<HTMLDivElement | null>(null);
  const menuButton = useRef<HTMLButtonElement>(null);
  useCloseOnEscape(
    menuOpen,
    () => setMenuOpen(false),
    () => menuButton.current,
  );
  const choose = (target: string) => {
    onChoose(target);
    setMenuOpen(false);
  };

  return (
    <div ref={setMenuAnchor} className="relative">
      <button
        ref={menuButton}
        type="button"
        aria-haspopup="menu"
        aria-expanded={menuOpen}
        className="flex items-center gap-1 rounded px-2 py-1 text-xs hover:bg-secondary"
        onClick={() => setMenuOpen((o) => !o)}
      >
        <bdi>{label}</bdi>
        <ChevronDown className="h-3 w-3" />
      </button>
      {menuOpen && (
        <FloatingLayer anchor={menuAnchor} placement="top-start" gap={4}>
          <ul role="menu" className="max-h-72 w-64 overflow-y-auto rounded-md border border-border bg-popover p-1 shadow-lg">
            <li>
              <Button variant="ghost" size="row" className="flex items-center gap-2" role="menuitem" onClick={() => choose(TEAM_TARGET)}>
                <span className="flex -space-x-1.5">
                  {personas.slice(0, 4).map((p, i, all) => (
                    <Avatar
                      key={rowKey(all, i, "roleCode")}
                      seed={p.name}
                      style={avatarStyle}
                      className="h-4 w-4 bg-secondary ring-1 ring-card"
                    />
                  ))}
                </span>
                Everyone
                {personas.length > 4 && <span className="text-muted-foreground">+{personas.length - 4}</span>}
              </Button>
            </li>
            {personas.map((p, i, all) => (
              <li key={rowKey(all, i, "roleCode")}>
                <Button variant="ghost" size="row" className="flex items-center gap-2" role="menuitem" onClick={() => choose(p.roleCode)}>
                  <Avatar seed={p.name} style={avatarStyle} className="h-4 w-4 bg-secondary" />
                  <bdi>{p.name}</bdi>
                  <bdi className="truncate text-muted-foreground">{p.title}</bdi>
                </Button>
              </li>
            ))}
            <li>
              <Button variant="ghost" size="row" role="menuitem" onClick={() => choose(HELP_TARGET)}>
                Ask about ZELK
              </Button>
            </li>
          </ul>
        </FloatingLayer>
      )}
    </div>
  );
}
