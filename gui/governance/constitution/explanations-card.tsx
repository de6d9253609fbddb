import { Pencil } from "lucide-react";
import { EXPLANATIONS, WHO_CAN_CHANGE } from "./texts";

function Explanation({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <div className="min-w-0 rounded-xl border border-border/50 bg-card/30 p-4">
      <h2 className="text-sm font-medium">{title}</h2>
      <p className="mt-1.5 text-xs leading-relaxed text-muted-foreground">{children}</p>
    </div>
  );
}

export function ExplanationsCard() {
  return (
    <div className="grid gap-3 lg:grid-cols-3">
      {EXPLANATIONS.map(({ title, text }) => (
        <Explanation key={title} title={title}>
          {text}
        </Explanation>
      ))}
      <Explanation title={WHO_CAN_CHANGE.title}>
        {WHO_CAN_CHANGE.before} <Pencil className="inline size-3 text-primary" aria-label="edit" /> {WHO_CAN_CHANGE.after}
      </Explanation>
    </div>
  );
}
