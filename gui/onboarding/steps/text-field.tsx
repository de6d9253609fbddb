export interface TextFieldProps {
  label: string;
  value: string;
  onChange(text: string): void;
  placeholder?: string;
  note?: string;
  className?: string;
}

/** A labelled one-line text field of the wizard. */
export function TextField({ label, value, onChange, placeholder, note, className = "wz-field" }: TextFieldProps) {
  return (
    <label className={className}>
      <span className="wz-field-label">{label}</span>
      <input placeholder={placeholder} value={value} onChange={(e) => onChange(e.target.value)} />
      {note ? <span className="wz-field-optional">{note}</span> : null}
    </label>
  );
}
