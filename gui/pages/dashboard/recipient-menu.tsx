// The prompt bar's recipient menu: the button that names who the message goes to, and the
// menu of everyone, each persona and the help desk above it.

import { ChevronDown } from "lucide-react";
import { useState } from "react";
import type { Persona } from "../../core/store/records";
import { Avatar, Button, FloatingLayer, rowKey, useMenuButton } from "../../core/ui";
import { HELP_TARGET, TEAM_TARGET } from "./prompt";

export interface RecipientMenuProps {
  /** What the button reads: the chosen recipient's name. */
  label: string;
  personas: readonly Persona[];
  avatarStyle: string;
  onChoose: (target: string) => void;
}

export function RecipientMenu({ label, personas, avatarStyle, onChoose }: RecipientMenuProps) {
  const menu = useMenuButton();
  const [menuAnchor, setMenuAnchor] = useState<HTMLDivElement | null>(null);
  const choose = (target: string) => {
    onChoose(target);
    menu.close();
  };

  return (
    <div ref={setMenuAnchor} className="relative">
      <Button ref={menu.triggerRef} variant="ghost" {...menu.triggerProps} className="flex items-center gap-1 px-2">
        <bdi className="max-w-40 truncate">{label}</bdi>
        <ChevronDown className="h-3 w-3 shrink-0" />
      </Button>
      {menu.open && (
        <FloatingLayer anchor={menuAnchor} placement="top-start" gap={4}>
          <ul
            ref={menu.menuRef}
            {...menu.menuProps}
            className="max-h-72 w-64 overflow-y-auto rounded-md border border-border bg-popover p-1 shadow-lg"
          >
            <li role="none">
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
              <li key={rowKey(all, i, "roleCode")} role="none">
                <Button variant="ghost" size="row" className="flex items-center gap-2" role="menuitem" onClick={() => choose(p.roleCode)}>
                  <Avatar seed={p.name} style={avatarStyle} className="h-4 w-4 bg-secondary" />
                  <bdi>{p.name}</bdi>
                  <bdi className="truncate text-muted-foreground">{p.title}</bdi>
                </Button>
              </li>
            ))}
            <li role="none">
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
